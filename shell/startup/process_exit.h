#pragma once
// Deliberate ends of the process. The log writer queues entries on its own
// thread, so every end writes the queue out first: the reason a program ended
// is the last thing a maintainer must not lose.
namespace rt {
class TSysLog;
}

namespace shell {

// The log that every deliberate end flushes. Also flushed when a module ends
// the process with exit() or quick_exit().
void SetExitLog(rt::TSysLog* log);
// Writes out what the log still holds (nothing when there is no log).
void FlushExitLog();
// Flushes the log and ends the process at once, without clean-up.
[[noreturn]] void EndProcessNow(int code);

}  // namespace shell
