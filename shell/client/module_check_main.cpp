// ModuleCheck FILE [PARENT BOUND]: loads one module shared object the way
// Client does and tells how it went, so that Client can refuse a module whose
// loading would end it. Exit code 0 with "loaded" as the last output: it
// loaded; 2: the loader refused it (its words on stdout); 3: an exception
// escaped its static constructors (its text on stdout); 4: it crashed while
// loading (the signal's name on stdout); 5: the load was still running after
// BOUND milliseconds. With PARENT (a process id) it also ends when that
// process ends.
//
// Linked against the libraries Client links, so a module finds here what it
// finds in Client.
#include <cstdio>
#include <cstdlib>

#include "shell/startup/module_load_check.h"

int main(int argc, char** argv) {
  if (argc != 2 && argc != 4) {
    std::fputs("usage: ModuleCheck FILE [PARENT BOUND]\n", stderr);
    return 64;
  }
  shell::TCheckOwner owner;
  if (argc == 4) owner = {static_cast<pid_t>(std::atol(argv[2])), std::atol(argv[3])};
  shell::CheckModuleLoadAndEnd(argv[1], owner);
}
