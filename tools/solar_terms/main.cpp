// solar_terms <file>: computes the solar-term days of 1901-2050 and writes the
// calendar's table source to file.
#include <cstdio>
#include <exception>
#include <fstream>

#include "tools/solar_terms/table_source.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output file>\n", argc > 0 ? argv[0] : "solar_terms");
    return 2;
  }
  try {
    const std::string source = solar_terms::tableSource();
    std::ofstream out(argv[1], std::ios::binary);
    out << source;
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
