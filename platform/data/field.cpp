/*
 * Converts cell values to text and back. The value's stored alternative decides how it is printed,
 * and the field type matters only for doubles, which may be dates; in the other direction the type
 * alone picks the parser. Numbers go through one strict parser, and faults surface as
 * DataSetError.
 */
#include "platform/data/field.h"

#include "platform/core/date_time.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace platform {
namespace {

// Day 0 of a date value is 1899-12-30.
constexpr std::chrono::sys_days kDayZero = std::chrono::sys_days(std::chrono::year(1899) / 12 / 30);

std::string dateText(double value) {
  if (!IsDateTimeInCalendar(value)) throw DataSetError("date value outside the years 1 to 9999");
  // floor, not truncation, keeps the time of day positive before day 0: -1.25 becomes day -2 plus
  // 0.75, which prints as 1899-12-28 18:00:00.
  const double whole = std::floor(value);
  const std::chrono::year_month_day date(kDayZero + std::chrono::days(static_cast<int64_t>(whole)));
  const int y = static_cast<int>(date.year());
  const unsigned m = static_cast<unsigned>(date.month()), d = static_cast<unsigned>(date.day());
  const int seconds = static_cast<int>(std::lround((value - whole) * 86400.0)) % 86400;
  char out[48];
  if (seconds == 0) {
    std::snprintf(out, sizeof out, "%04d-%02u-%02u", y, m, d);
  } else {
    std::snprintf(out, sizeof out, "%04d-%02u-%02u %02d:%02d:%02d", y, m, d, seconds / 3600,
                  seconds / 60 % 60, seconds % 60);
  }
  return out;
}

double dateFromText(std::string_view text) {
  int y = 0, m = 0, d = 0, hh = 0, mm = 0, ss = 0;
  const std::string copy(text);
  char tail = 0;
  // sscanf needs a terminated string, hence the copy. It must fill 3 fields (date) or 6 (date and
  // time): "2024-04-24 10:30" fills 5 and is refused, and a character after the seconds lands in
  // tail and makes 7.
  const int n = std::sscanf(copy.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &y, &m, &d, &hh, &mm, &ss, &tail);
  if ((n != 3 && n != 6) || m < 1 || m > 12 || d < 1 || d > 31 || hh > 23 || mm > 59 || ss > 59) {
    throw DataSetError("'" + copy + "' is not a valid date");
  }
  const std::chrono::year_month_day date{std::chrono::year(y), std::chrono::month(static_cast<unsigned>(m)),
                                         std::chrono::day(static_cast<unsigned>(d))};
  // Catches days the range test lets through, such as 2023-02-29.
  if (!date.ok()) throw DataSetError("'" + copy + "' is not a valid date");
  // Noon on 2024-04-24 gives 45406 + 43200 / 86400.0 = 45406.5.
  return static_cast<double>((std::chrono::sys_days(date) - kDayZero).count()) +
         (hh * 3600 + mm * 60 + ss) / 86400.0;
}

template <typename T>
T parseNumber(std::string_view text, const char* kind) {
  T value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the whole text: "12 " stops before the blank and is refused, as is an
  // integer too large for T.
  if (ec != std::errc() || end != text.data() + text.size()) {
    throw DataSetError("'" + std::string(text) + "' is not a valid " + kind);
  }
  return value;
}

}  // namespace

std::string cellText(const Cell& cell, FieldType type) {
  if (!cell) return {};
  if (auto* text = std::get_if<std::string>(&*cell)) return *text;
  if (auto* whole = std::get_if<int64_t>(&*cell)) return std::to_string(*whole);
  const double value = std::get<double>(*cell);
  if (type == FieldType::Date) return dateText(value);
  char out[32];
  auto [end, ec] = std::to_chars(out, out + sizeof out, value);
  // to_chars writes no terminating zero, so the end pointer sets the length.
  return std::string(out, end);
}

Cell cellFromText(std::string_view text, FieldType type) {
  // This holds for strings and blobs too, so an empty string printed by cellText comes back as a
  // null.
  if (text.empty()) return std::nullopt;
  switch (type) {
    case FieldType::String:
    case FieldType::Blob: return FieldValue(std::string(text));
    case FieldType::Integer: return FieldValue(parseNumber<int64_t>(text, "integer"));
    case FieldType::Float: return FieldValue(parseNumber<double>(text, "floating point value"));
    case FieldType::Date: return FieldValue(dateFromText(text));
  }
  throw DataSetError("unknown field type");
}

double textCellNumber(const std::string& text) { return parseNumber<double>(text, "number"); }

}  // namespace platform
