#pragma once
// Loads one module shared object the way Client does, in a process that
// exists only for it, and ends that process with a code that tells how the
// load went. Used by the ModuleCheck program and by a fork of Client itself.
#include <sys/types.h>

namespace shell {

// What the check's exit code says; its output holds the text.
constexpr int kModuleLoaded = 0;      // only with kLoadedAnswer as the last output
constexpr int kLoaderRefused = 2;     // the loader's words
constexpr int kConstructorThrew = 3;  // the text of the exception that escaped a static constructor
constexpr int kCrashed = 4;           // the name of the signal
constexpr int kOutlasted = 5;         // the load was still running at the check's own bound

// Written once the load returned, and only then: a module that ends the
// process from its constructor with code 0 has not loaded.
inline constexpr const char* kLoadedAnswer = "loaded";

// Who asked for the check: the check ends with that process, and by itself
// once the bound has run out. A parent of 0: nobody (a check run by hand).
struct TCheckOwner {
  pid_t parent = 0;
  long boundMs = 0;
};

// Keeps standard output (the answer) and closes every other descriptor it
// inherited (standard input and error read and write nothing), then writes
// the text to standard output and ends the process with the code. Only plain
// writes: a forked process must not flush a buffer it inherited.
[[noreturn]] void CheckModuleLoadAndEnd(const char* path, const TCheckOwner& owner);

}  // namespace shell
