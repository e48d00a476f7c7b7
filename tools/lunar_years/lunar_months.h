#pragma once
// The months of the Chinese lunisolar calendar by the usual rules: a month begins
// on the day of its new moon in China; the month holding the winter
// solstice is the 11th; when twelve months lie between two 11th months, the first
// of them without a principal solar term is a leap month and repeats the number
// of the month before it.
#include <vector>

namespace lunar_years {

// Days are numbered as Julian day numbers of civil days in China: China Standard
// Time (UTC+8), except Beijing's mean time from 1912 to 1928.
int chinaDayNumber(double jdUt);
int dayNumberOf(int year, int month, int day);

struct LunarMonth {
  int firstDay;
  int days;
  int number;  // 1 to 12
  bool leap;
};

// The months from the 11th month before 1 January of firstYear to the last
// month before the 11th month of the year after lastYear.
std::vector<LunarMonth> lunarMonths(int firstYear, int lastYear);

}  // namespace lunar_years
