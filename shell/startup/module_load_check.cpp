#include "shell/startup/module_load_check.h"

#include <dlfcn.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstring>
#include <exception>
#include <initializer_list>

namespace shell {

namespace {

void say(const char* text) {
  for (size_t left = std::strlen(text); left > 0;) {
    const ssize_t wrote = ::write(STDOUT_FILENO, text, left);
    if (wrote <= 0) return;
    text += wrote;
    left -= static_cast<size_t>(wrote);
  }
}

// The process stops inside the system loader: a plain exit would run exit
// hooks (a sanitizer's among them, or the forked program's own) that expect
// a finished load.
[[noreturn]] void endNow(int code) {
  ::syscall(SYS_exit_group, code);
  __builtin_unreachable();
}

// An exception that escaped a static constructor ends the process here.
[[noreturn]] void reportEscapedException() {
  try {
    throw;
  } catch (const std::exception& error) {
    say(error.what());
  } catch (...) {
    say("unknown exception");
  }
  endNow(kConstructorThrew);
}

void reportCrash(int signal) {
  say(::sigdescr_np(signal));
  endNow(kCrashed);
}

}  // namespace

void CheckModuleLoadAndEnd(const char* path) {
  std::set_terminate(reportEscapedException);
  for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) ::signal(signal, reportCrash);
  void* loaded = nullptr;
  // In a fork, the program's own handlers wait further up: the exception
  // stops here. The C library declares dlopen as throwing nothing, so it is
  // called where the compiler cannot see which function it calls.
  void* (*volatile open)(const char*, int) = ::dlopen;
  try {
    loaded = open(path, RTLD_NOW | RTLD_LOCAL);
  } catch (...) {
    reportEscapedException();
  }
  if (!loaded) {
    say(::dlerror());
    endNow(kLoaderRefused);
  }
  // The module's static destructors are not checked: Client never unloads it.
  endNow(kModuleLoaded);
}

}  // namespace shell
