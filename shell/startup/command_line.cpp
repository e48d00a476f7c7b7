#include "shell/startup/command_line.h"

#include <cstring>

namespace shell {

namespace {
// argv[0] is the program; the password is the third parameter.
constexpr int kPasswordArgument = 3;
}  // namespace

std::vector<std::string> TakeParameters(int argc, char** argv) {
  std::vector<std::string> parameters(argv + 1, argv + argc);
  if (argc > kPasswordArgument) {
    char* password = argv[kPasswordArgument];
    // volatile: the compiler must not drop a write nothing of ours reads again.
    for (volatile char* at = password; *at; ++at) *at = '\0';
  }
  return parameters;
}

}  // namespace shell
