// program_folder client FOLDER [--without-system-module]
// program_folder cashgate FOLDER
// Lays out FOLDER with the files Client, or a caller of Cashgate.so, needs
// from the programs folder this tool was built into; the demo scripts start
// the programs from there.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "platform/core/paths.h"
#include "testbed/program_folder/program_folder.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const std::string bin = platform::programFolder();
  try {
    if (args.size() == 2 && args[0] == "cashgate") {
      testbed::layOutCashgateFolder(bin, args[1]);
      return 0;
    }
    const bool withoutSystemModule = args.size() == 3 && args[2] == "--without-system-module";
    if ((args.size() == 2 || withoutSystemModule) && args[0] == "client") {
      testbed::layOutClientFolder(bin, args[1], {.systemModule = !withoutSystemModule});
      return 0;
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "program_folder: %s\n", error.what());
    return 1;
  }
  std::fputs("usage: program_folder client FOLDER [--without-system-module]\n"
             "       program_folder cashgate FOLDER\n",
             stderr);
  return 2;
}
