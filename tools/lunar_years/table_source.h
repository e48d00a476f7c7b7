#pragma once
// The C++ source of the calendar's lunar-year table, as committed under controls/.
#include <string>
#include <vector>

#include "tools/lunar_years/lunar_months.h"

namespace lunar_years {

constexpr int kFirstYear = 1901, kLastYear = 2050;

// The months the table is made of: lunarMonths(kFirstYear, kLastYear).
std::vector<LunarMonth> tableMonths();
std::string tableSource(const std::vector<LunarMonth>& months);

}  // namespace lunar_years
