#include "tools/lunar_years/lunar_months.h"

#include <libnova/julian_day.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "tools/lunar_years/new_moons.h"
#include "tools/solar_terms/solar_term_moments.h"

namespace lunar_years {

namespace {

constexpr double kChinaStandardTimeDays = 8.0 / 24.0;
// Beijing's mean solar time, 116°25′ east: 7 h 45 m 40 s ahead of Universal Time.
constexpr double kBeijingMeanTimeDays = (7 * 3600 + 45 * 60 + 40) / 86400.0;
// The Republic's calendars were reckoned at Beijing's meridian from 1912 until
// 1929; the Qing calendars before them followed older methods that no modern
// computation repeats, and the table gives those years in China Standard Time.
constexpr double kBeijingMeanTimeFrom = 2419402.5;  // 1912-01-01 00:00 UT
constexpr double kBeijingMeanTimeUntil = 2425612.5;  // 1929-01-01 00:00 UT
constexpr int kWinterSolstice = 23;  // 冬至, 270°

// The principal terms are the odd ones of the solar-term tool's numbering (大寒 to 冬至).
std::vector<int> principalTermDays(int firstYear, int lastYear) {
  std::vector<int> days;
  for (int year = firstYear; year <= lastYear; ++year)
    for (int term = 1; term < 24; term += 2) days.push_back(chinaDayNumber(solar_terms::termMomentUt(year, term)));
  std::sort(days.begin(), days.end());
  return days;
}

// The index of the month running on day.
size_t monthOn(const std::vector<int>& starts, int day) {
  const auto after = std::upper_bound(starts.begin(), starts.end(), day);
  if (after == starts.begin() || after == starts.end()) throw std::runtime_error("a day outside the new moons found");
  return static_cast<size_t>(after - starts.begin()) - 1;
}

}  // namespace

int chinaDayNumber(double jdUt) {
  const bool beijing = jdUt >= kBeijingMeanTimeFrom && jdUt < kBeijingMeanTimeUntil;
  const double zone = beijing ? kBeijingMeanTimeDays : kChinaStandardTimeDays;
  return static_cast<int>(std::floor(jdUt + zone + 0.5));
}

int dayNumberOf(int year, int month, int day) {
  ln_date noon{year, month, day, 12, 0, 0};
  return static_cast<int>(std::lround(ln_get_julian_day(&noon)));
}

std::vector<LunarMonth> lunarMonths(int firstYear, int lastYear) {
  std::vector<int> solstices;
  for (int year = firstYear - 1; year <= lastYear + 1; ++year)
    solstices.push_back(chinaDayNumber(solar_terms::termMomentUt(year, kWinterSolstice)));
  const std::vector<int> principal = principalTermDays(firstYear - 1, lastYear + 1);

  // A new moon's day in China Standard Time begins its month.
  std::vector<int> starts;
  ln_date before{firstYear - 1, 11, 1, 0, 0, 0}, after{lastYear + 2, 2, 1, 0, 0, 0};
  for (double moon : newMoonsUt(ln_get_julian_day(&before), ln_get_julian_day(&after)))
    starts.push_back(chinaDayNumber(moon));

  std::vector<LunarMonth> months;
  for (size_t y = 0; y + 1 < solstices.size(); ++y) {
    const size_t first = monthOn(starts, solstices[y]), next = monthOn(starts, solstices[y + 1]);
    const bool leapYear = next - first == 13;
    if (!leapYear && next - first != 12) throw std::runtime_error("a year of neither 12 nor 13 months");
    bool leapFound = false;
    int number = 11;
    for (size_t i = first; i < next; ++i) {
      const auto term = std::lower_bound(principal.begin(), principal.end(), starts[i]);
      const bool noPrincipalTerm = term == principal.end() || *term >= starts[i + 1];
      const bool leap = leapYear && !leapFound && i != first && noPrincipalTerm;
      if (leap)
        leapFound = true;
      else if (i != first)
        number = number % 12 + 1;
      months.push_back({starts[i], starts[i + 1] - starts[i], number, leap});
    }
    if (leapYear && !leapFound) throw std::runtime_error("a year of 13 months without a month lacking a principal term");
  }
  return months;
}

}  // namespace lunar_years
