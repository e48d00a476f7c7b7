// ModuleCheck FILE: loads one module shared object the way Client does and
// tells how it went, so that Client can refuse a module whose loading would
// end it. Exit code 0: it loaded; 2: the loader refused it (its words on
// stdout); 3: an exception escaped its static constructors (its text on
// stdout); a signal: it crashed while loading.
//
// Linked against the libraries Client links, so a module finds here what it
// finds in Client.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <exception>

namespace {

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
  ::_exit(3);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: ModuleCheck FILE\n", stderr);
    return 64;
  }
  std::set_terminate(reportEscapedException);
  if (!::dlopen(argv[1], RTLD_NOW | RTLD_LOCAL)) {
    std::fputs(::dlerror(), stdout);
    std::fflush(stdout);
    ::_exit(2);
  }
  // The module's static destructors are not checked: Client never unloads it.
  std::fflush(stdout);
  ::_exit(0);
}
