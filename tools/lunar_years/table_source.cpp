/*
 * Turns computed lunar months into the text of a C++ table. tableMonths covers the same year range
 * that tableSource loops over, and tableSource asks yearRecord for each year's four bytes and
 * formats them, five years to a line. An exception from yearRecord passes through, so no partial
 * text is returned.
 */
#include "tools/lunar_years/table_source.h"

#include <cstdio>

#include "tools/lunar_years/year_records.h"

namespace lunar_years {

namespace {

constexpr int kRecordsPerLine = 5;

}  // namespace

std::vector<LunarMonth> tableMonths() { return lunarMonths(kFirstYear, kLastYear); }

std::string tableSource(const std::vector<LunarMonth>& months) {
  std::string out =
      "// The lunar calendar of 1901-2050, four bytes a year (see calendar_tables.h).\n"
      "// Written by tools/lunar_years from the new moons and the principal solar\n"
      "// terms as days in China; regenerate instead of editing.\n"
      "#include \"controls/calendar_tables.h\"\n"
      "\n"
      "const uint8_t kLunarYearTable[kCalendarYears][4] = {\n";
  for (int lineStart = kFirstYear; lineStart <= kLastYear; lineStart += kRecordsPerLine) {
    out += "    ";
    const int lineEnd = std::min(lineStart + kRecordsPerLine - 1, kLastYear);
    for (int year = lineStart; year <= lineEnd; ++year) {
      const YearRecord record = yearRecord(months, year);
      char text[32];
      // A record takes 22 characters and a terminator, which fits the 32 bytes.
      std::snprintf(text, sizeof text, "{0x%02X,0x%02X,0x%02X,0x%02X},", record[0], record[1], record[2], record[3]);
      out += text;
    }
    out += "  // " + std::to_string(lineStart) + "-" + std::to_string(lineEnd) + "\n";
  }
  out += "};\n";
  return out;
}

}  // namespace lunar_years
