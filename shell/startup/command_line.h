#pragma once
// Client's command line. Every local user can read a process's command line
// (/proc/<pid>/cmdline) for as long as it runs, so the password's bytes are
// cleared there as soon as they are read; docs/operating.md names the pipe
// that hands the password over without the command line.
#include <string>
#include <vector>

namespace shell {

// The parameters after the program name, each whole. The third (the
// password) is then overwritten with zero bytes in argv itself.
std::vector<std::string> TakeParameters(int argc, char** argv);

}  // namespace shell
