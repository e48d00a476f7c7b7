#pragma once
// Ends of the process. The log writer queues entries on its own thread, so
// every end writes the queue out first: the reason a program ended is the
// last thing a maintainer must not lose.
#include <string>

namespace rt {
class TSysLog;
}

namespace shell {

// The log that every end flushes. Also flushed when a module ends the process
// with exit() or quick_exit().
void SetExitLog(rt::TSysLog* log);
// Writes out what the log still holds (nothing when there is no log), then
// runs the modules' end work (their own logs), each waiting a bounded time: an
// end never hangs on a writer that cannot finish.
void FlushExitLog();
// The same, after adding a last line that says why the process ends.
void FlushExitLog(const std::string& lastLine);
// Flushes the log and ends the process at once, without clean-up.
[[noreturn]] void EndProcessNow(int code);

}  // namespace shell
