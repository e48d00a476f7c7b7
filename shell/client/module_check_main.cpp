// ModuleCheck FILE: loads one module shared object the way Client does and
// tells how it went, so that Client can refuse a module whose loading would
// end it. Exit code 0: it loaded; 2: the loader refused it (its words on
// stdout); 3: an exception escaped its static constructors (its text on
// stdout); 4: it crashed while loading (the signal's name on stdout).
//
// Linked against the libraries Client links, so a module finds here what it
// finds in Client.
#include <dlfcn.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <initializer_list>

namespace {

constexpr int kLoaderRefused = 2;
constexpr int kConstructorThrew = 3;
constexpr int kCrashed = 4;

// The process stops inside the system loader: a plain exit would run exit
// hooks (a sanitizer's among them) that expect a finished load.
[[noreturn]] void endNow(int code) {
  ::syscall(SYS_exit_group, code);
  __builtin_unreachable();
}

// An exception cannot pass the system loader: it ends the process here.
[[noreturn]] void reportEscapedException() {
  try {
    throw;
  } catch (const std::exception& error) {
    std::fputs(error.what(), stdout);
  } catch (...) {
    std::fputs("unknown exception", stdout);
  }
  std::fflush(stdout);
  endNow(kConstructorThrew);
}

void reportCrash(int signal) {
  const char* name = ::sigdescr_np(signal);
  (void)!::write(STDOUT_FILENO, name, std::strlen(name));
  endNow(kCrashed);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: ModuleCheck FILE\n", stderr);
    return 64;
  }
  std::set_terminate(reportEscapedException);
  for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) ::signal(signal, reportCrash);
  if (!::dlopen(argv[1], RTLD_NOW | RTLD_LOCAL)) {
    std::fputs(::dlerror(), stdout);
    std::fflush(stdout);
    ::_exit(kLoaderRefused);
  }
  // The module's static destructors are not checked: Client never unloads it.
  ::_exit(0);
}
