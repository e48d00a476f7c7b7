#pragma once
// Loading a module runs its static constructors, and this process cannot
// survive one that throws or crashes: before a module is loaded here, the
// checker program loads it in a short-lived process of its own.
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace shell {

struct TModuleCheck {
  std::string program;                // the checker program ("ModuleCheck")
  std::chrono::milliseconds bound{};  // a load that takes longer is refused
  // While this process runs no more threads than this, and none of them can
  // hold a lock the load would need, a check runs in a fork of it rather
  // than in the checker program. 0: never.
  int forkWhileThreadsAtMost = 0;
};

// The checker beside the running program, with a bound no sound load comes near.
TModuleCheck DefaultModuleCheck();

// Empty when the module loads in a process of its own; else why it does not:
// the loader's words, the exception that escaped, the signal that ended the
// load, or that the checker could not run.
std::string CheckModuleLoads(const TModuleCheck& check, const std::string& path);

class CheckProcess;

// Checks started ahead of the loads that ask for them, so that they run side
// by side while the answers are still taken one load at a time.
class TModuleChecks {
 public:
  explicit TModuleChecks(TModuleCheck check);
  ~TModuleChecks();
  TModuleChecks(const TModuleChecks&) = delete;
  TModuleChecks& operator=(const TModuleChecks&) = delete;

  // Starts the check of each path that has none waiting yet.
  void Start(const std::vector<std::string>& paths);
  // What CheckModuleLoads says of path: from the check started ahead, or from one run now.
  std::string Result(const std::string& path);
  // Ends the checks that no load asked for.
  void Drop();
  // Takes over the checks another started, which it then holds no more.
  void Take(TModuleChecks& started);

 private:
  // Starts path's check if need be, waits until it ends or its bound runs out, and hands it over.
  std::unique_ptr<CheckProcess> waitFor(const std::string& path);

  const TModuleCheck check_;
  std::map<std::string, std::unique_ptr<CheckProcess>> waiting_;
};

}  // namespace shell
