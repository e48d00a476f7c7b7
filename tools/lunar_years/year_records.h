#pragma once
// The calendar's four-byte record of a Gregorian year (see controls/calendar_tables.h):
// the lunar month and day of 1 January, the lengths of sixteen months from the
// one running on 1 January, and the leap month that begins within the year.
#include <array>
#include <cstdint>
#include <vector>

#include "tools/lunar_years/lunar_months.h"

namespace lunar_years {

using YearRecord = std::array<uint8_t, 4>;

YearRecord yearRecord(const std::vector<LunarMonth>& months, int year);

}  // namespace lunar_years
