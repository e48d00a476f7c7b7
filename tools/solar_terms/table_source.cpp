/*
 * Builds the solar-term table as C++ text, with yearRow supplying the twelve bytes of each year.
 * Rows follow the years upward from kFirstYear, so a year's row index is year - kFirstYear. An
 * exception from yearRow passes through and no text is returned.
 */
#include "tools/solar_terms/table_source.h"

#include <cstdio>

#include "tools/solar_terms/solar_term_moments.h"

namespace solar_terms {

std::string tableSource() {
  std::string out =
      "// The days of the 24 solar terms of 1901-2050, one row of twelve month bytes\n"
      "// per year: (15 - day of the month's first term) * 16 + (day of its second\n"
      "// term - 15), in China Standard Time. Written by tools/solar_terms from the\n"
      "// sun's full VSOP87 position; regenerate instead of editing.\n"
      "#include \"controls/calendar_tables.h\"\n"
      "\n"
      "const uint8_t kSolarTermTable[kCalendarYears][12] = {\n";
  for (int year = kFirstYear; year <= kLastYear; ++year) {
    out += "    {";
    const auto row = yearRow(year);
    for (size_t i = 0; i < row.size(); ++i) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "0x%02X", row[i]);
      out += hex;
      // The last byte gets no comma, since the closing brace follows.
      if (i + 1 < row.size()) out += ", ";
    }
    out += "},  // " + std::to_string(year) + "\n";
  }
  out += "};\n";
  return out;
}

}  // namespace solar_terms
