#pragma once
// Loading a module runs its static constructors, and this process cannot
// survive one that throws or crashes: before a module is loaded here, the
// checker program loads it in a short-lived process of its own.
#include <chrono>
#include <string>

namespace shell {

struct TModuleCheck {
  std::string program;                // the checker program ("ModuleCheck")
  std::chrono::milliseconds bound{};  // a load that takes longer is refused
};

// The checker beside the running program, with a bound no sound load comes near.
TModuleCheck DefaultModuleCheck();

// Empty when the module loads in a process of its own; else why it does not:
// the loader's words, the exception that escaped, the signal that ended the
// load, or that the checker could not run.
std::string CheckModuleLoads(const TModuleCheck& check, const std::string& path);

}  // namespace shell
