#include <gtest/gtest.h>

#include <libnova/julian_day.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "controls/lunar_calendar.h"
#include "platform/core/format_date_time.h"
#include "tools/lunar_years/lunar_months.h"
#include "tools/lunar_years/new_moons.h"
#include "tools/lunar_years/table_source.h"

using namespace lunar_years;

namespace {

double julianDay(int year, int month, int day, int hour, int minute) {
  ln_date date{year, month, day, hour, minute, 0};
  return ln_get_julian_day(&date);
}

// Two of them fall minutes from midnight in China: the day they give decides
// which of two months has 30 days.
TEST(LunarYearsTest, NewMoonsWithinAMinuteOfTheAlmanac) {
  const struct {
    int year, month, day, hour, minute;  // Universal Time
  } almanac[] = {
      {2000, 1, 6, 18, 14}, {1989, 8, 1, 16, 6}, {2013, 6, 8, 15, 56}, {2024, 1, 11, 11, 57},
  };
  for (const auto& a : almanac) {
    const double expected = julianDay(a.year, a.month, a.day, a.hour, a.minute);
    EXPECT_LT(std::fabs(newMoonNearUt(expected + 3) - expected) * 86400, 60.0) << a.year << "-" << a.month;
  }
}

// The committed table is what the generator writes, and the calendar that reads
// it gives every day of 1901-2050 as the computed months have it.
TEST(LunarYearsTest, CommittedTableIsWhatTheGeneratorWrites) {
  const std::vector<LunarMonth> months = tableMonths();
  const char* dir = std::getenv("TEST_DATA_DIR");
  ASSERT_NE(dir, nullptr);
  std::ifstream file(std::string(dir) + "/../../../controls/lunar_year_table.cpp", std::ios::binary);
  ASSERT_TRUE(file) << "controls/lunar_year_table.cpp is missing";
  std::stringstream committed;
  committed << file.rdbuf();
  EXPECT_EQ(committed.str(), tableSource(months)) << "run lunar_years controls/lunar_year_table.cpp";

  const int firstDay = dayNumberOf(kFirstYear, 1, 1), lastDay = dayNumberOf(kLastYear, 12, 31);
  // A Julian day number less this is the platform's day count (1899-12-30 is 0).
  const int platformDayZero = dayNumberOf(1899, 12, 30);
  int wrongDays = 0;
  for (const LunarMonth& month : months) {
    for (int d = 0; d < month.days; ++d) {
      const int day = month.firstDay + d;
      if (day < firstDay || day > lastDay) continue;
      const int expected = (month.leap ? -1 : 1) * (month.number * 100 + d + 1);
      const int code = LunarDateCode(day - platformDayZero);
      if (code != expected && ++wrongDays <= 10)
        ADD_FAILURE() << platform::FormatDateTime("yyyy-mm-dd", day - platformDayZero) << ": " << code
                      << " instead of " << expected;
    }
  }
  EXPECT_EQ(wrongDays, 0);
}

}  // namespace
