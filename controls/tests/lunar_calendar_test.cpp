/*
 * Checks the lunar calendar functions against known dates and against their own continuity. Tables
 * of cases pin single days, the edges of the supported years 1901 to 2050 and the empty results
 * outside them, while one long walk compares each day's code with the day before. The functions
 * are called with plain TDateTime values and the tests share no state.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "controls/lunar_calendar.h"

namespace {

// A code is month times 100 plus day, negative in a leap month: -201 is the first day of the leap
// second month and 1120 the twentieth of the eleventh. Outside 1901 to 2050 the code is 0 and the
// text empty.
TEST(LunarCalendarTest, LunarDatesAndTheirTexts) {
  const struct {
    int year, month, day;
    int code;
    const char* text;
  } cases[] = {
      {2024, 2, 10, 101, "一月\r\n初一"},
      {2024, 1, 1, 1120, "十一月\r\n二十"},
      {2023, 3, 22, -201, "闰二月\r\n初一"},
      {2023, 4, 20, 301, "三月\r\n初一"},
      {2034, 1, 1, -1111, "闰十一月\r\n十一"},
      {2034, 1, 20, 1201, "十二月\r\n初一"},
      {1901, 1, 1, 1111, "十一月\r\n十一"},
      {1901, 2, 19, 101, "一月\r\n初一"},
      {2000, 2, 5, 101, "一月\r\n初一"},
      {2001, 1, 24, 101, "一月\r\n初一"},
      {2023, 1, 22, 101, "一月\r\n初一"},
      {2033, 1, 31, 101, "一月\r\n初一"},
      {2050, 1, 23, 101, "一月\r\n初一"},
      {1900, 12, 31, 0, ""},
      {2051, 1, 1, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
    // The added 0.75 makes it six in the evening; the time of day must not change the lunar date.
    const TDateTime date = DateOf(c.year, c.month, c.day) + 0.75;
    EXPECT_EQ(LunarDateCode(date), c.code);
    EXPECT_EQ(LunarDateText(date), c.text);
  }
}

// Each day's lunar date follows the day before's, across every year boundary, so
// every year's month walk lands on the next year's first record byte: this is
// what catches a slip in the copied table.
TEST(LunarCalendarTest, EveryDayFollowsTheDayBeforeFrom1901To2050) {
  int previous = LunarDateCode(DateOf(1901, 1, 1));
  int newYears = 0, leapMonths = 0;
  // Whole day numbers are exact in floating point, so stepping by 1 neither drifts nor misses the
  // last day.
  for (TDateTime date = DateOf(1901, 1, 2); date <= DateOf(2050, 12, 31); date += 1) {
    const int code = LunarDateCode(date);
    ASSERT_NE(code, 0);
    const int month = std::abs(code) / 100, day = std::abs(code) % 100;
    const int previousMonth = std::abs(previous) / 100, previousDay = std::abs(previous) % 100;
    if (day != 1) {
      // Codes of a leap month grow away from zero: -201 is followed by -202, so the step is -1.
      ASSERT_EQ(code, previous + (code > 0 ? 1 : -1)) << "day " << date;
    } else {
      ASSERT_TRUE(previousDay == 29 || previousDay == 30) << "a month of " << previousDay << " days at " << date;
      // A leap month repeats the number of the month before it with the sign turned, as when 230
      // or 229 is followed by -201.
      const bool leapRepeat = code < 0 && previous > 0 && month == previousMonth;
      // After month 12 the remainder is 0 and the next month is 1. After a leap second month comes
      // 2 % 12 + 1 = 3, because the sign was dropped above.
      ASSERT_TRUE(leapRepeat || (code > 0 && month == previousMonth % 12 + 1)) << "month after month at " << date;
      newYears += code == 101;
      leapMonths += leapRepeat;
    }
    previous = code;
  }
  // One lunar new year falls in each of the 150 years; that of 1901 is on 19 February, after the
  // walk starts.
  EXPECT_EQ(newYears, 150);
  EXPECT_EQ(leapMonths, 55);
}

// A day without a term gives an empty text, as does a date outside the supported years, even 6
// January 1900, whose counterpart in 1901 has one.
TEST(LunarCalendarTest, SolarTermsFallOnTheirDays) {
  const struct {
    int year, month, day;
    const char* term;
  } cases[] = {
      {2000, 1, 6, "小寒"},   {2000, 1, 21, "大寒"}, {2000, 2, 4, "立春"}, {2000, 12, 7, "大雪"},
      {2000, 12, 21, "冬至"}, {2000, 12, 22, ""},    {2024, 1, 20, "大寒"}, {2024, 8, 22, "处暑"},
      {2024, 12, 6, "大雪"},  {2024, 3, 20, "春分"}, {1901, 1, 6, "小寒"}, {1900, 1, 6, ""},
      {2051, 1, 5, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SolarTermText(DateOf(c.year, c.month, c.day)), c.term) << c.year << "-" << c.month << "-" << c.day;
}

TEST(LunarCalendarTest, YearNames) {
  // This name follows the Gregorian year, so it is already the dragon year on 1 January, while the
  // lunar version below changes only at the lunar new year.
  EXPECT_EQ(StemBranchYearText(DateOf(2024, 1, 1)), "甲辰 龙年");
  EXPECT_EQ(StemBranchYearText(DateOf(1901, 6, 1)), "辛丑 牛年");
  EXPECT_EQ(LunarStemBranchYearText(DateOf(2024, 1, 1)), "癸卯 兔年") << "still the lunar year of 2023";
  EXPECT_EQ(LunarStemBranchYearText(DateOf(2024, 2, 10)), "甲辰 龙年");
  EXPECT_EQ(LunarStemBranchYearText(DateOf(2024, 12, 31)), "甲辰 龙年");
  EXPECT_EQ(LunarStemBranchYearText(DateOf(2051, 1, 1)), "辛未 羊年") << "the Gregorian year outside the tables";
}

TEST(LunarCalendarTest, GregorianArithmetic) {
  const struct {
    int year, month, days;
  } months[] = {{2023, 2, 28}, {2024, 2, 29}, {1900, 2, 28}, {2000, 2, 29}, {2024, 4, 30}, {2024, 12, 31}};
  for (const auto& m : months) EXPECT_EQ(DaysInMonthOf(m.year, m.month), m.days) << m.year << "-" << m.month;
  EXPECT_EQ(WeekdayIndex(DateOf(2024, 9, 1)), 0) << "a Sunday";
  EXPECT_EQ(WeekdayIndex(DateOf(2024, 2, 1) + 0.9), 4) << "a Thursday, late in the day";
  // Day 0 of TDateTime is 30 December 1899, a Saturday, so this is day -6 and must still count as
  // Sunday, index 0.
  EXPECT_EQ(WeekdayIndex(DateOf(1899, 12, 24)), 0) << "before day 0";
  EXPECT_EQ(DayOfYearOf(DateOf(2024, 12, 31)), 366);
  EXPECT_EQ(FirstOfMonth(DateOf(2024, 2, 29) + 0.5), DateOf(2024, 2, 1));
  int year = 2024, month = 11;
  // Both arguments change in place, so the next call goes on from January 2025: one month back is
  // December 2024 and twelve more make December 2023.
  AddMonths(year, month, 2);
  EXPECT_EQ(std::pair(year, month), std::pair(2025, 1));
  AddMonths(year, month, -13);
  EXPECT_EQ(std::pair(year, month), std::pair(2023, 12));
}

}  // namespace
