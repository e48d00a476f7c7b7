/*
 * Keeps one process-wide pointer to the log and flushes it whenever the process ends through
 * EndProcessNow, exit() or quick_exit().
 */
#include "shell/startup/process_exit.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "runtime/core/sys_log.h"

namespace shell {

namespace {

std::atomic<rt::TSysLog*> exitLog{nullptr};

void flushAtExit() { FlushExitLog(); }

}  // namespace

void SetExitLog(rt::TSysLog* log) {
  // The static registers both hooks once, however often the log is set or cleared.
  static const bool hooked = [] {
    std::atexit(flushAtExit);
    std::at_quick_exit(flushAtExit);
    return true;
  }();
  (void)hooked;
  exitLog.store(log);
}

void FlushExitLog() {
  if (rt::TSysLog* log = exitLog.load()) log->Flush();
}

void EndProcessNow(int code) {
  FlushExitLog();
  // _exit skips the flush of stdio buffers that exit() would do.
  std::fflush(nullptr);
  ::_exit(code);
}

}  // namespace shell
