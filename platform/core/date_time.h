#pragma once
// TDateTime, the system's date-time value: a double counting days since
// 1899-12-30 00:00, whose fraction is the time of day (0.5 is noon). Before
// that day the whole part counts back and the fraction still adds time of day
// forward, as the original runtime had it: -1.25 is 1899-12-29 06:00.
// Decoding rounds to the nearest millisecond.
#include <optional>

#include "platform/core/clock.h"

namespace platform {

using TDateTime = double;

constexpr double kMsPerDay = 86400000.0;

// Nothing when a field is out of range (years 1 to 9999, a day the month has,
// hours 0-23, minutes and seconds 0-59, milliseconds 0-999).
std::optional<TDateTime> TryEncodeDateTime(const LocalTime& time);
// As TryEncodeDateTime; raises ConvertError on a field out of range.
TDateTime EncodeDateTime(const LocalTime& time);
// True for a value within the years 1 to 9999; not a number and infinity are not.
bool IsDateTimeInCalendar(TDateTime value);
// Raises ConvertError for a value outside the calendar.
LocalTime DecodeDateTime(TDateTime value);

// The local time of the clock in force (clock.h), and today at 00:00.
TDateTime Now();
TDateTime Today();

}  // namespace platform
