#include "shell/startup/module_load_check.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <unistd.h>

#include <climits>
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

void reportOutlasted(int) { endNow(kOutlasted); }

// A descriptor the module could write to is one of the program's: its log's
// pipe, a socket, a file. Only the answer stays.
void keepOnlyTheAnswer() {
  const int nothing = ::open("/dev/null", O_RDWR | O_CLOEXEC);
  if (nothing >= 0) {
    ::dup2(nothing, STDIN_FILENO);
    ::dup2(nothing, STDERR_FILENO);
  }
  ::close_range(STDERR_FILENO + 1, UINT_MAX, 0);
}

// Never outlives whoever asked: it ends with its owner, and with its own bound.
void bindToOwner(const TCheckOwner& owner) {
  if (owner.parent == 0) return;
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (::getppid() != owner.parent) endNow(kOutlasted);  // the owner ended before the signal was set
  ::signal(SIGALRM, reportOutlasted);
  itimerval bound{};
  bound.it_value.tv_sec = owner.boundMs / 1000;
  bound.it_value.tv_usec = (owner.boundMs % 1000) * 1000;
  ::setitimer(ITIMER_REAL, &bound, nullptr);
}

}  // namespace

void CheckModuleLoadAndEnd(const char* path, const TCheckOwner& owner) {
  keepOnlyTheAnswer();
  bindToOwner(owner);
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
  say(kLoadedAnswer);
  endNow(kModuleLoaded);
}

}  // namespace shell
