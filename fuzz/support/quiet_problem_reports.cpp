// Hostile input is full of bytes GBK cannot hold and pictures that cannot be
// read: reporting each one to stderr would bury libFuzzer's own output and
// slow every run.
#include "platform/core/problem_report.h"

namespace {

const bool quiet = [] {
  platform::setProblemReporter([](const std::string&) {});
  return true;
}();

}  // namespace
