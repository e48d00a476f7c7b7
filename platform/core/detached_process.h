#pragma once
// Starting another program that outlives this one: it gets its own session
// and is not a child of ours, so it leaves no zombie and ignores our end.
// Arguments go to it one by one, never through a shell, so blanks in them
// survive. A secret (a password) never goes on its command line, where every
// local user can read it: it travels through a pipe the program inherits.
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Handed over through an inherited pipe whose descriptor number the variable
// envName holds in the started program's environment.
struct DetachedSecret {
  std::string envName;
  std::string text;
};

// False when the program could not be started; errno then tells why, for the
// log line the caller writes.
bool SpawnDetached(const std::string& program, const std::vector<std::string>& arguments,
                   const DetachedSecret* secret = nullptr);

// In the started program: the secret of the pipe that envName names, read
// once; the descriptor is closed and the variable removed. Nothing when the
// variable is not set or the pipe cannot be read.
std::optional<std::string> TakeInheritedSecret(const char* envName);

}  // namespace platform
