/*
 * Checks date values, which are doubles counting days from 30 December 1899 with the time of day
 * as the fraction, and their conversion to and from fields and patterned text. Encoding and
 * decoding are tested first, as the later tests use them to build and compare values. Tests of the
 * present time install a manual clock, so their results do not depend on the day they run.
 */
#include "platform/core/date_time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/format_date_time.h"
#include "platform/core/text_to_number.h"

namespace platform {
namespace {

bool sameTime(const LocalTime& a, const LocalTime& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour &&
         a.minute == b.minute && a.second == b.second && a.millisecond == b.millisecond;
}

TEST(DateTime, EncodesAndDecodesDayCounts) {
  // Before day 0 the fraction still counts forward from midnight: 29 December 1899 is day -1, and
  // 06:00 on it is -1.25, not -0.75.
  struct Case {
    LocalTime time;
    double value;
  } cases[] = {
      {{1899, 12, 30, 0, 0, 0, 0}, 0},
      {{1900, 1, 1, 0, 0, 0, 0}, 2},
      {{2026, 1, 2, 12, 0, 0, 0}, 46024.5},
      {{2024, 2, 29, 6, 0, 0, 0}, 45351.25},
      {{1899, 12, 29, 6, 0, 0, 0}, -1.25},
      {{1, 1, 1, 0, 0, 0, 0}, -693593},
      {{9999, 12, 31, 0, 0, 0, 0}, 2958465},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_DOUBLE_EQ(EncodeDateTime(c.time), c.value);
    EXPECT_TRUE(sameTime(DecodeDateTime(c.value), c.time));
  }
  // Milliseconds survive the round trip at the far end of the range.
  const LocalTime last{9999, 12, 31, 23, 59, 59, 999};
  // Near day 2958465 neighbouring doubles are about 0.04 ms apart, still fine enough to recover
  // the millisecond.
  EXPECT_TRUE(sameTime(DecodeDateTime(EncodeDateTime(last)), last));
  // Decoding rounds to the millisecond, carrying into the next day.
  EXPECT_TRUE(sameTime(DecodeDateTime(0.9999999999), LocalTime{1899, 12, 31, 0, 0, 0, 0}));
}

TEST(DateTime, RejectsFieldsOutOfRange) {
  // Mostly the first value past a limit, along with days that their month lacks: 2023 is no leap
  // year and April has 30 days.
  const LocalTime bad[] = {
      {2023, 2, 29, 0, 0, 0, 0}, {2026, 13, 1, 0, 0, 0, 0}, {2026, 4, 31, 0, 0, 0, 0},
      {0, 1, 1, 0, 0, 0, 0},     {2026, 1, 1, 24, 0, 0, 0}, {2026, 1, 1, 0, 60, 0, 0},
      {2026, 1, 1, 0, 0, 0, 1000},
  };
  for (const LocalTime& t : bad) EXPECT_FALSE(TryEncodeDateTime(t).has_value()) << t.year << "-" << t.month << "-" << t.day;
  EXPECT_THROW(EncodeDateTime(bad[0]), ConvertError);
}

// Values outside the calendar, or no number at all, are refused before any
// field is worked out of them.
TEST(DateTime, DecodingRefusesValuesOutsideTheCalendar) {
  // The last two are whole days just outside the calendar, one after 9999-12-31 and one before
  // 0001-01-01.
  const double bad[] = {std::nan(""), std::numeric_limits<double>::infinity(),
                        -std::numeric_limits<double>::infinity(), 1e300, -1e300, 2958466.0, -693594.0};
  for (double value : bad) {
    EXPECT_FALSE(IsDateTimeInCalendar(value)) << value;
    EXPECT_THROW(DecodeDateTime(value), ConvertError) << value;
    EXPECT_THROW(FormatDateTime("yyyy-mm-dd", value), ConvertError) << value;
  }
  EXPECT_TRUE(sameTime(DecodeDateTime(2958465.5), LocalTime{9999, 12, 31, 12, 0, 0, 0}));
  // Numerically below the first day's -693593, yet inside the calendar: it is 06:00 on that day. A
  // plain comparison with -693593 would refuse it.
  EXPECT_TRUE(sameTime(DecodeDateTime(-693593.25), LocalTime{1, 1, 1, 6, 0, 0, 0}));
}

TEST(DateTime, NowComesFromTheClockInForce) {
  ManualClock manual(0, {2026, 1, 2, 9, 30, 15, 250});
  ScopedClock scoped(manual);
  EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn:ss.zzz", Now()), "2026-01-02 09:30:15.250");
  // Today drops the time: 09:30 on the same day still gives the whole number 46024.
  EXPECT_DOUBLE_EQ(Today(), 46024);
}

TEST(FormatDateTime, Patterns) {
  // The month, day and time fields are all different single digits, so a swapped field or a lost
  // leading zero shows in the result.
  const TDateTime value = EncodeDateTime({2026, 3, 4, 5, 6, 7, 8});
  // "mm" is the month in a date but the minutes after hours, so "hh:mm:ss" gives 05:06:07 and not
  // 05:03:07. Quoted text is copied without its quotes.
  struct Case {
    const char* pattern;
    const char* expected;
  } cases[] = {
      {"yyyy-mm-dd", "2026-03-04"},
      {"YYYY-MM-DD", "2026-03-04"},
      {"yyyymmdd", "20260304"},
      {"hhnnss", "050607"},
      {"hh:nn:ss.zzz", "05:06:07.008"},
      {"HH:NN:SS", "05:06:07"},
      {"hh:mm:ss", "05:06:07"},
      {"yyyy-mm-dd  hh:mm:ss", "2026-03-04  05:06:07"},
      {"d/m/yy h:n:s.z", "4/3/26 5:6:7.8"},
      {"'day' d \"of\" m", "day 4 of 3"},
      {"结算日:yyyy-mm-dd", "结算日:2026-03-04"},
      {"yyyy-mm-dd dddd", "2026-03-04 星期三"},
      {"ddd", "周三"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatDateTime(c.pattern, value), c.expected) << c.pattern;
}

TEST(FormatDateTime, ParsesWhatItWrites) {
  // Parsing is strict about widths, separators and leftover text, but allows blanks around the
  // whole. A pattern without a date gives day 0, 1899-12-30, and a weekday name cannot be read
  // back.
  struct Case {
    const char* text;
    const char* pattern;
    std::optional<LocalTime> time;
  } cases[] = {
      {"20260102", "yyyymmdd", LocalTime{2026, 1, 2, 0, 0, 0, 0}},
      {" 2026-01-02 ", "yyyy-mm-dd", LocalTime{2026, 1, 2, 0, 0, 0, 0}},
      {"2026-1-2", "yyyy-m-d", LocalTime{2026, 1, 2, 0, 0, 0, 0}},
      {"26-01-02", "yy-mm-dd", LocalTime{2026, 1, 2, 0, 0, 0, 0}},
      {"093005", "hhnnss", LocalTime{1899, 12, 30, 9, 30, 5, 0}},
      {"2026-01-02 09:30:05.120", "yyyy-mm-dd hh:mm:ss.zzz", LocalTime{2026, 1, 2, 9, 30, 5, 120}},
      {"2026-02-30", "yyyy-mm-dd", std::nullopt},
      {"202601", "yyyymmdd", std::nullopt},
      {"2026-1-02", "yyyy-mm-dd", std::nullopt},
      {"2026/01/02", "yyyy-mm-dd", std::nullopt},
      {"20260102x", "yyyymmdd", std::nullopt},
      {"", "yyyymmdd", std::nullopt},
      {"2026-03-04 星期三", "yyyy-mm-dd dddd", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::optional<TDateTime> parsed = TryParseDateTime(c.text, c.pattern);
    // Must be an ASSERT: it ends the test on a mismatch, before *c.time could be read from an
    // empty optional.
    ASSERT_EQ(parsed.has_value(), c.time.has_value());
    if (parsed) {
      EXPECT_TRUE(sameTime(DecodeDateTime(*parsed), *c.time));
    }
  }
}

}  // namespace
}  // namespace platform
