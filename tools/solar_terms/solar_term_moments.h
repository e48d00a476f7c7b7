#pragma once
// When the sun reaches each of the 24 solar terms, and the calendar byte the
// lunar calendar keeps per month: (15 − day of the first term) × 16 + (day of
// the second term − 15), days in China Standard Time (UTC+8).
#include <array>
#include <cstdint>

namespace solar_terms {

struct CivilDate {
  int year, month, day;
  friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

// Term 0 is 小寒 (285°), each next term 15° further, so term 5 is 春分 (0°).
// The moment as a Julian day in Universal Time.
double termMomentUt(int year, int term);
// The day of that moment in China Standard Time.
CivilDate termDateCst(int year, int term);
// January first; the byte of month m from its terms 2m − 2 and 2m − 1.
std::array<uint8_t, 12> yearRow(int year);

// How far the moment lies from the nearest midnight in China Standard Time, in seconds.
double secondsFromMidnightCst(int year, int term);

}  // namespace solar_terms
