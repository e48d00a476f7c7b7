/*
 * Packs one Gregorian year into four bytes from a list of consecutive lunar months. yearRecord
 * finds the month running on 1 January, then reads the lengths and the leap month onward from it.
 * It throws when the list cannot supply sixteen months from there.
 */
#include "tools/lunar_years/year_records.h"

#include <stdexcept>
#include <string>

namespace lunar_years {

namespace {

constexpr size_t kMonthsPerRecord = 16;

}  // namespace

YearRecord yearRecord(const std::vector<LunarMonth>& months, int year) {
  const int newYearsDay = dayNumberOf(year, 1, 1), lastDay = dayNumberOf(year, 12, 31);
  size_t first = 0;
  while (first < months.size() && months[first].firstDay + months[first].days <= newYearsDay) ++first;
  if (first + kMonthsPerRecord > months.size() || months[first].firstDay > newYearsDay)
    throw std::out_of_range("no lunar months for " + std::to_string(year));
  const LunarMonth& january = months[first];
  // The record can tell only the 11th and the 12th month apart on 1 January.
  if (january.number != 11 && january.number != 12)
    throw std::runtime_error("1 January of " + std::to_string(year) + " lies in month " +
                             std::to_string(january.number));

  uint16_t lengths = 0;
  for (size_t i = 0; i < kMonthsPerRecord; ++i)
    if (months[first + i].days == 30) lengths |= static_cast<uint16_t>(1u << (15 - i));
  // The search starts after the January month, so a leap month already running on 1 January is
  // left out; 0 means none.
  int leapMonth = 0;
  for (size_t i = first + 1; i < months.size() && months[i].firstDay <= lastDay; ++i)
    if (months[i].leap) leapMonth = months[i].number;
  // Day 25 of the 12th month gives 0x80 | 25 = 0x99.
  const int day = newYearsDay - january.firstDay + 1;
  return {static_cast<uint8_t>((january.number == 12 ? 0x80 : 0) | day), static_cast<uint8_t>(lengths >> 8),
          static_cast<uint8_t>(lengths & 0xFF), static_cast<uint8_t>(leapMonth)};
}

}  // namespace lunar_years
