#pragma once
// The "ReLogin" action: after the user confirms, every window hears that the
// system closes, a new instance starts without the old command line (so no
// password travels on it), and this process ends.
#include <functional>
#include <string>

#include "platform/window/action_list.h"

namespace shell {

class TMessageService;
class TModuleService;

class TActionReLogin {
 public:
  // Starts the program again and ends this process; tests replace it.
  using Restart = std::function<void(const std::string& programPath)>;

  TActionReLogin(TModuleService& host, TMessageService& messages, platform::ActionList& list,
                 std::string programPath, Restart restart = {});

  platform::Action& Action() { return action_; }
  void Execute();

 private:
  TModuleService& host_;
  TMessageService& messages_;
  const std::string programPath_;
  Restart restart_;
  platform::Action action_;
};

// Starts the program detached, without parameters, then ends this process.
// A program that cannot start is logged first: the user sees the program go.
[[noreturn]] void RestartProgram(TModuleService& host, const std::string& programPath);

}  // namespace shell
