#pragma once
// The program's entry block: the instance mark, the data module, the start
// routine, then the main window and the event loop.
namespace shell {

// The exit code: 0 after the event loop, 1 when the start-up failed.
int RunClient(int argc, char** argv);

}  // namespace shell
