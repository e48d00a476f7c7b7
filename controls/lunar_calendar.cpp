/*
 * Does calendar arithmetic on day numbers and names years, solar terms and lunar dates.
 * LunarDateCode is the core: it walks the lunar months that touch a Gregorian year, as packed in
 * that year's table record, until it reaches the day, and the lunar texts are built from its
 * signed code. Both tables are indexed by year minus kCalendarFirstYear, so inTables has to pass
 * before either is read.
 */
#include "controls/lunar_calendar.h"

#include <cmath>
#include <cstdlib>

#include "controls/calendar_tables.h"

using platform::DecodeDateTime;
using platform::LocalTime;

namespace {

const char* const kStems[] = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
const char* const kBranches[] = {"子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};
const char* const kAnimals[] = {"鼠", "牛", "虎", "兔", "龙", "蛇", "马", "羊", "猴", "鸡", "狗", "猪"};
const char* const kMonthNames[] = {"一月", "二月", "三月", "四月", "五月", "六月",
                                   "七月", "八月", "九月", "十月", "十一月", "十二月"};
const char* const kDayNames[] = {"初一", "初二", "初三", "初四", "初五", "初六", "初七", "初八", "初九", "初十",
                                 "十一", "十二", "十三", "十四", "十五", "十六", "十七", "十八", "十九", "二十",
                                 "廿一", "廿二", "廿三", "廿四", "廿五", "廿六", "廿七", "廿八", "廿九", "三十"};
const char* const kSolarTerms[] = {"小寒", "大寒", "立春", "雨水", "惊蛰", "春分", "清明", "谷雨",
                                   "立夏", "小满", "芒种", "夏至", "小暑", "大暑", "立秋", "处暑",
                                   "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至"};

LocalTime decode(TDateTime date) { return DecodeDateTime(std::floor(date)); }

bool inTables(int year) { return year >= kCalendarFirstYear && year < kCalendarFirstYear + kCalendarYears; }

bool isLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

std::string stemBranchText(int year) {
  // Year 4 starts both cycles. For 2024, 2020 % 10 = 0 gives 甲 and 2020 % 12 = 4 gives 辰 and 龙.
  // Adding 10 or 12 keeps the index from going negative for earlier years.
  const int stem = ((year - 4) % 10 + 10) % 10, branch = ((year - 4) % 12 + 12) % 12;
  return std::string(kStems[stem]) + kBranches[branch] + " " + kAnimals[branch] + "年";
}

}  // namespace

void AddMonths(int& year, int& month, int delta) {
  const int months = year * 12 + (month - 1) + delta;
  // Division truncates toward zero, so negative totals are shifted by 11 to round down. January
  // 2024 less two months is 24286, giving year 2023 and month 11; a total of -1 gives year -1,
  // month 12.
  year = months >= 0 ? months / 12 : (months - 11) / 12;
  month = months - year * 12 + 1;
}

TDateTime DateOf(int year, int month, int day) {
  return platform::EncodeDateTime({year, month, day, 0, 0, 0, 0});
}

TDateTime FirstOfMonth(TDateTime date) {
  const LocalTime t = decode(date);
  return DateOf(t.year, t.month, 1);
}

int WeekdayIndex(TDateTime date) {
  // Day 0, 30 December 1899, was a Saturday.
  const long long day = static_cast<long long>(std::floor(date));
  // Day 0 gives 6 and day 1 gives 0, a Sunday. The second + 7 keeps days before 1899's end in
  // range: -7 gives 6 again.
  return static_cast<int>(((day + 6) % 7 + 7) % 7);
}

int DaysInMonthOf(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month must be 1 to 12, as it indexes the array unchecked.
  return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

int DayOfYearOf(TDateTime date) {
  const LocalTime t = decode(date);
  return static_cast<int>(std::floor(date) - DateOf(t.year, 1, 1)) + 1;
}

std::string StemBranchYearText(TDateTime date) { return stemBranchText(decode(date).year); }

std::string LunarStemBranchYearText(TDateTime date) {
  const LocalTime t = decode(date);
  // Months 11 and 12 in January or February still belong to last year's lunar year.
  const bool beforeNewYear = t.month <= 2 && std::abs(LunarDateCode(date)) / 100 >= 11;
  return stemBranchText(beforeNewYear ? t.year - 1 : t.year);
}

std::string SolarTermText(TDateTime date) {
  const LocalTime t = decode(date);
  if (!inTables(t.year)) return {};
  const uint8_t byte = kSolarTermTable[t.year - kCalendarFirstYear][t.month - 1];
  // One byte holds a month's two terms: the high half counts back from the 15th, the low half
  // forward. A byte of 0x96 means the 6th and the 21st.
  const int termDay = t.day < 15 ? 15 - byte / 16 : 15 + byte % 16;
  if (t.day != termDay) return {};
  // Two names per month: March takes index 4 or 5, 惊蛰 or 春分.
  return kSolarTerms[t.day <= 15 ? 2 * t.month - 2 : 2 * t.month - 1];
}

int LunarDateCode(TDateTime date) {
  const LocalTime t = decode(date);
  if (!inTables(t.year)) return 0;
  const uint8_t* record = kLunarYearTable[t.year - kCalendarFirstYear];
  // The low seven bits are the lunar day on 1 January; the top bit says whether that day is in
  // month 12 or 11.
  const int firstDay = record[0] & 0x7F;
  const int lengths = record[1] << 8 | record[2];
  const int leapMonth = record[3];
  // Bit 15 belongs to the first month and lower bits to later ones; a set bit means 30 days.
  const auto length = [lengths](int entry) { return lengths & (1 << (15 - entry)) ? 30 : 29; };

  const int dayIndex = DayOfYearOf(date) - 1;
  int number = record[0] & 0x80 ? 12 : 11;
  // With firstDay 20 and 30 days, indexes 0 to 10 are days 20 to 30, and index 11 opens the next
  // month.
  if (dayIndex <= length(0) - firstDay) {
    const int day = firstDay + dayIndex;
    // The month that runs on 1 January may be last year's leap month.
    const bool leap = t.year > kCalendarFirstYear && LunarDateCode(DateOf(t.year - 1, 12, 31)) < 0;
    return leap ? -(number * 100 + day) : number * 100 + day;
  }
  int end = length(0) - firstDay;
  for (int entry = 1; entry < 16; ++entry) {
    // A leap repeat follows its month; counting goes on from the month itself.
    number = number == leapMonth ? -number : std::abs(number) % 12 + 1;
    if (dayIndex <= end + length(entry)) {
      const int day = dayIndex - end;
      // The day is subtracted in a leap month so that its digits survive: day 5 of leap month 4 is
      // -405, not -395.
      return number < 0 ? number * 100 - day : number * 100 + day;
    }
    end += length(entry);
  }
  return 0;
}

std::string LunarDateText(TDateTime date) {
  const int code = LunarDateCode(date);
  if (code == 0) return {};
  const int month = std::abs(code) / 100, day = std::abs(code) % 100;
  return std::string(code < 0 ? "闰" : "") + kMonthNames[month - 1] + "\r\n" + kDayNames[day - 1];
}
