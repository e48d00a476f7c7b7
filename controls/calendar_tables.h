#pragma once
// The lunar calendar's data for the Gregorian years 1901 to 2050, one row per year.
#include <cstdint>

constexpr int kCalendarFirstYear = 1901;
constexpr int kCalendarYears = 150;

// Byte 0: bit 7 set when the lunar month running on 1 January is the 12th
// (clear: the 11th), bits 0-6 the lunar day of 1 January. Bytes 1-2: bit 15 − i
// set when month entry i (entry 0 runs on 1 January) has 30 days, else 29.
// Byte 3: the year's leap month, 0 for none.
extern const uint8_t kLunarYearTable[kCalendarYears][4];

// Per month, January first: (15 − day of its first solar term) × 16 + (day of
// its second − 15), in China Standard Time.
extern const uint8_t kSolarTermTable[kCalendarYears][12];
