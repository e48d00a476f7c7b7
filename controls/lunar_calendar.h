#pragma once
// Gregorian calendar arithmetic and the Chinese lunar calendar of 1901-2050:
// lunar dates, solar terms and the stem-branch names of years.
#include <string>

#include "platform/core/date_time.h"

using platform::TDateTime;

// Adds delta months, carrying into the year.
void AddMonths(int& year, int& month, int delta);
TDateTime FirstOfMonth(TDateTime date);
// 0 for Sunday to 6 for Saturday.
int WeekdayIndex(TDateTime date);
int DaysInMonthOf(int year, int month);
// 1 for 1 January.
int DayOfYearOf(TDateTime date);
// The whole-day date of year, month and day (which must exist).
TDateTime DateOf(int year, int month, int day);

// Stem, branch, a space, the animal and 年 of the date's Gregorian year ("甲辰 龙年" for 2024).
std::string StemBranchYearText(TDateTime date);
// The same name for the lunar year the date falls in: before the lunar new year,
// the one before its Gregorian year. The Gregorian year's name outside 1901-2050.
std::string LunarStemBranchYearText(TDateTime date);
// The name of the solar term that falls on the date, else empty; empty outside 1901-2050.
std::string SolarTermText(TDateTime date);
// Lunar month × 100 + day, negated in a leap month; 0 outside 1901-2050.
int LunarDateCode(TDateTime date);
// Month name (闰 before it in a leap month), CR LF, day name; empty when the code is 0.
std::string LunarDateText(TDateTime date);
