/*
 * Converts between calendar fields and a TDateTime. Both directions use a day number counted from
 * 1970 by the civil date helpers and shifted by kEpoch, which makes 1899-12-30 day 0. Encoding
 * checks every field before it computes; decoding checks the range first and then splits the value
 * into a day and milliseconds, differently on the two sides of zero. Now and Today read the clock
 * in force, so an installed test clock governs them too.
 */
#include "date_time.h"

#include <cmath>

#include "platform/core/text_to_number.h"

namespace platform {
namespace {

// Days from 1970-01-01 in the proleptic Gregorian calendar.
long long daysFromCivil(int year, int month, int day) {
  const long long y = year - (month <= 2 ? 1 : 0);
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yearOfEra = y - era * 400;
  // With March as month 0, (153 * n + 2) / 5 is the number of days before month n: 31 for April,
  // 61 for May.
  const long long dayOfYear = (153LL * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

void civilFromDays(long long days, LocalTime& out) {
  days += 719468;
  const long long era = (days >= 0 ? days : days - 146096) / 146097;
  const long long dayOfEra = days - era * 146097;
  const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // Months from March: dayOfYear 306 gives 1532 / 153 = 10, which is January, and day 1.
  const long long mp = (5 * dayOfYear + 2) / 153;
  out.day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
  out.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  out.year = static_cast<int>(yearOfEra + era * 400 + (out.month <= 2 ? 1 : 0));
}

// Comes to -25569, so 1970-01-01 encodes as 25569.
const long long kEpoch = daysFromCivil(1899, 12, 30);

// Needs a month from 1 to 12, since it indexes the table; TryEncodeDateTime tests the month before
// it calls here.
int daysInMonth(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : days[month - 1];
}

}  // namespace

std::optional<TDateTime> TryEncodeDateTime(const LocalTime& t) {
  if (t.year < 1 || t.year > 9999 || t.month < 1 || t.month > 12 || t.day < 1 ||
      t.day > daysInMonth(t.year, t.month) || t.hour < 0 || t.hour > 23 || t.minute < 0 || t.minute > 59 ||
      t.second < 0 || t.second > 59 || t.millisecond < 0 || t.millisecond > 999)
    return std::nullopt;
  const double day = static_cast<double>(daysFromCivil(t.year, t.month, t.day) - kEpoch);
  const double time = (((t.hour * 60.0 + t.minute) * 60.0 + t.second) * 1000.0 + t.millisecond) / kMsPerDay;
  // Before day 0 the time is subtracted, so that it still lengthens the fraction: 1899-12-28 18:00
  // is -2 - 0.75 = -2.75.
  return day >= 0 ? day + time : day - time;
}

TDateTime EncodeDateTime(const LocalTime& time) {
  if (auto value = TryEncodeDateTime(time)) return *value;
  throw ConvertError("Invalid argument to date encode");
}

bool IsDateTimeInCalendar(TDateTime value) {
  // The whole part counts the day (back from day 0 for negative values):
  // 0001-01-01 is day -693593, the day after 9999-12-31 is day 2958466.
  return value > -693594.0 && value < 2958466.0;  // false for NaN
}

LocalTime DecodeDateTime(TDateTime value) {
  if (!IsDateTimeInCalendar(value)) throw ConvertError("Invalid argument to date decode");
  long long day;
  long long ms;
  if (value >= 0) {
    // Rounding before the split lets a time within half a millisecond of midnight move to the next
    // day instead of showing as hour 24.
    const long long total = std::llround(value * kMsPerDay);
    day = total / 86400000LL;
    ms = total % 86400000LL;
  } else {
    // trunc goes towards zero, so -2.75 gives day -2 and a positive 0.75 of a day, 18:00.
    day = static_cast<long long>(std::trunc(value));
    ms = std::llround((static_cast<double>(day) - value) * kMsPerDay);
    if (ms >= 86400000LL) --day, ms -= 86400000LL;
  }
  LocalTime out;
  civilFromDays(day + kEpoch, out);
  out.hour = static_cast<int>(ms / 3600000);
  out.minute = static_cast<int>(ms / 60000 % 60);
  out.second = static_cast<int>(ms / 1000 % 60);
  out.millisecond = static_cast<int>(ms % 1000);
  return out;
}

TDateTime Now() { return EncodeDateTime(clock().localNow()); }

TDateTime Today() {
  LocalTime now = clock().localNow();
  now.hour = now.minute = now.second = now.millisecond = 0;
  return EncodeDateTime(now);
}

}  // namespace platform
