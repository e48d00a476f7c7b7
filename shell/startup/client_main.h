#pragma once
// The program's entry block: the instance mark, the data module, the start
// routine, then the main window and the event loop.
namespace shell {

// Never returns: the process ends with the event loop's code, or with 1 when
// the start-up failed.
[[noreturn]] void RunClient(int argc, char** argv);

}  // namespace shell
