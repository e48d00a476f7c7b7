/*
 * Runs a generator and saves its text, reporting failures on stderr and through the exit code.
 */
#include "tools/table_file/table_file.h"

#include <cstdio>
#include <exception>
#include <fstream>

int writeTableFile(int argc, char** argv, const char* tool, const std::function<std::string()>& source) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output file>\n", argc > 0 ? argv[0] : tool);
    return 2;
  }
  try {
    // The text is built before the file is opened, so a generator that throws leaves an existing
    // file untouched.
    const std::string text = source();
    std::ofstream out(argv[1], std::ios::binary);
    out << text;
    if (!out.flush()) {
      std::fprintf(stderr, "cannot write %s\n", argv[1]);
      return 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
