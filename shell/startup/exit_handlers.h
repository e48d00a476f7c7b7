#pragma once
// Ends of the process that no code of ours chose still write the queued log
// lines first, each with a last line saying why: an exception nobody caught
// (std::terminate), SIGTERM, SIGINT and SIGHUP, and the fatal signals
// SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT.
namespace shell {

// Once, first thing in the program, before any other thread starts. A signal
// handler cannot take the log's locks: it hands the work to a thread of its
// own and, for a fatal signal, waits a bounded time for it before the
// process ends as the signal would have ended it.
void InstallExitHandlers();

}  // namespace shell
