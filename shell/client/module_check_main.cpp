// ModuleCheck FILE: loads one module shared object the way Client does and
// tells how it went, so that Client can refuse a module whose loading would
// end it. Exit code 0: it loaded; 2: the loader refused it (its words on
// stdout); 3: an exception escaped its static constructors (its text on
// stdout); 4: it crashed while loading (the signal's name on stdout).
//
// Linked against the libraries Client links, so a module finds here what it
// finds in Client.
#include <cstdio>

#include "shell/startup/module_load_check.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: ModuleCheck FILE\n", stderr);
    return 64;
  }
  shell::CheckModuleLoadAndEnd(argv[1]);
}
