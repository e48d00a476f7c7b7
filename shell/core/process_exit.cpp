/*
 * Brings normal exits and forced ends through the same flush, using a log pointer that can be
 * swapped from any thread.
 */
#include "shell/core/process_exit.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "runtime/core/process_end.h"
#include "runtime/core/sys_log.h"

namespace shell {

namespace {

std::atomic<rt::TSysLog*> exitLog{nullptr};

// Far beyond what a batch takes to write.
constexpr std::chrono::seconds kMostFlushWait{5};

void flushAtExit() { FlushExitLog(); }

}  // namespace

void SetExitLog(rt::TSysLog* log) {
  // The static initialiser runs once, so later calls change the log without registering the exit
  // hooks again.
  static const bool hooked = [] {
    std::atexit(flushAtExit);
    std::at_quick_exit(flushAtExit);
    return true;
  }();
  (void)hooked;
  exitLog.store(log);
}

void FlushExitLog() {
  if (rt::TSysLog* log = exitLog.load()) log->Flush(kMostFlushWait);
  rt::RunProcessEndWork();
}

void FlushExitLog(const std::string& lastLine) {
  if (rt::TSysLog* log = exitLog.load()) log->AddLog(rt::lgError, lastLine);
  FlushExitLog();
}

void EndProcessNow(int code) {
  // _exit runs no exit hooks and leaves stdio buffers unwritten, so both are flushed first.
  FlushExitLog();
  std::fflush(nullptr);
  ::_exit(code);
}

}  // namespace shell
