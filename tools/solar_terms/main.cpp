// solar_terms <file>: computes the solar-term days of 1901-2050 and writes the
// calendar's table source to file.
#include "tools/solar_terms/table_source.h"
#include "tools/table_file/table_file.h"

int main(int argc, char** argv) { return writeTableFile(argc, argv, "solar_terms", solar_terms::tableSource); }
