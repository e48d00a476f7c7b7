#pragma once
// Work that must be done before the process ends, however it ends: a module's
// own log writer queues lines on its thread, and the host ends the process in
// ways (a signal, a quick end without clean-up) that run no clean-up of the
// module's. The host runs this work on each of its ends; exit() and
// quick_exit() run it too.

namespace rt {

// Adds work to run at the end. Each must finish in a bounded time and may run
// more than once. False when no room is left (a handful of places are kept).
bool AtProcessEnd(void (*work)());
// Runs the work added, latest first.
void RunProcessEndWork();

}  // namespace rt
