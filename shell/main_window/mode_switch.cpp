/*
 * Passes mode and trader as arguments and the password as a separate secret, which the new process
 * puts back among its parameters.
 */
#include "shell/main_window/mode_switch.h"

#include "platform/core/detached_process.h"

namespace shell {

std::vector<std::string> ModeSwitchArguments(bool toSingleOrder, const std::string& traderId) {
  return {toSingleOrder ? "1" : "0", "User=" + traderId};
}

bool RestartInMode(const std::string& programPath, bool toSingleOrder, const std::string& traderId,
                   const std::string& password) {
  const platform::DetachedSecret secret{kPasswordPipeVariable, password};
  return platform::SpawnDetached(programPath, ModeSwitchArguments(toSingleOrder, traderId), &secret);
}

void TakeHandedOverPassword(std::vector<std::string>& parameters) {
  std::optional<std::string> password = platform::TakeInheritedSecret(kPasswordPipeVariable);
  if (!password) return;
  // Missing places are filled with empty strings, so the password lands at index 2; a third
  // parameter already there is replaced.
  if (parameters.size() < 3) parameters.resize(3);
  parameters[2] = "Pass=" + *password;
}

}  // namespace shell
