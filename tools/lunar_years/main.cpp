// lunar_years <file>: computes the lunar calendar of 1901-2050 and writes the
// calendar's lunar-year table source to file.
#include "tools/lunar_years/table_source.h"
#include "tools/table_file/table_file.h"

int main(int argc, char** argv) {
  return writeTableFile(argc, argv, "lunar_years",
                        [] { return lunar_years::tableSource(lunar_years::tableMonths()); });
}
