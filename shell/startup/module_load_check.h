#pragma once
// Loads one module shared object the way Client does, in a process that
// exists only for it, and ends that process with a code that tells how the
// load went. Used by the ModuleCheck program and by a fork of Client itself.

namespace shell {

// What the check's exit code says; its output holds the text.
constexpr int kModuleLoaded = 0;
constexpr int kLoaderRefused = 2;     // the loader's words
constexpr int kConstructorThrew = 3;  // the text of the exception that escaped a static constructor
constexpr int kCrashed = 4;           // the name of the signal

// Writes the text to standard output and ends the process with the code.
// Only plain writes: a forked process must not flush a buffer it inherited.
[[noreturn]] void CheckModuleLoadAndEnd(const char* path);

}  // namespace shell
