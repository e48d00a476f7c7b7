#pragma once
// The restart that switches between normal and single-order mode: the
// program starts again told the new mode and the trader. The password never
// stands on its command line, where every local user could read it: it goes
// through a pipe the new program inherits, and blanks in either survive.
#include <string>
#include <vector>

namespace shell {

// The environment variable naming the inherited pipe that holds the password.
inline constexpr const char* kPasswordPipeVariable = "CLIENT_PASSWORD_FD";

// The command line after the program name: the new mode (1 single-order, 0
// as configured) and the trader as "User=" and the id, so an id with "=" or
// blanks arrives whole.
std::vector<std::string> ModeSwitchArguments(bool toSingleOrder, const std::string& traderId);

// Starts the program detached; false (errno set) when it could not start.
bool RestartInMode(const std::string& programPath, bool toSingleOrder, const std::string& traderId,
                   const std::string& password);

// In the new program: puts the password handed over, when there is one, in
// the third place of the command line as "Pass=" and the password.
void TakeHandedOverPassword(std::vector<std::string>& parameters);

}  // namespace shell
