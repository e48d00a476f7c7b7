#include "platform/core/problem_report.h"

#include <cstdio>
#include <mutex>

namespace platform {
namespace {

std::mutex reporterMutex;
ProblemReporter currentReporter;

}  // namespace

void setProblemReporter(ProblemReporter reporter) {
  std::lock_guard lock(reporterMutex);
  currentReporter = std::move(reporter);
}

void reportProblem(const std::string& message) {
  ProblemReporter reporter;
  {
    std::lock_guard lock(reporterMutex);
    reporter = currentReporter;
  }
  // Called outside the lock: a reporter that meets a problem of its own may report it.
  if (reporter)
    reporter(message);
  else
    std::fprintf(stderr, "%s\n", message.c_str());
}

}  // namespace platform
