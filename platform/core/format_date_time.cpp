/*
 * Writes and reads date-time texts by walking the pattern with the same forEachField, so both
 * directions split it into the same fields. FormatDateTime decodes the value into a LocalTime and
 * prints its parts; TryParseDateTime fills a LocalTime from the text and encodes it at the end.
 * Both reach the parts through slot().
 */
#include "format_date_time.h"

#include <cmath>
#include <functional>

#include "platform/core/gbk.h"

namespace platform {
namespace {

// One field of a pattern: a letter (upper case) and how often it repeats, or
// literal text (letter 0).
struct Field {
  char letter = 0;
  std::size_t count = 0;
  std::string literal;
};

// Walks the pattern, handing each field to visit; false from visit stops it.
bool forEachField(std::string_view pattern, const std::function<bool(const Field&)>& visit) {
  // Literals leave this unchanged, so the colon in "hh:mm" does not hide the hour. It keeps the
  // letter as written: in "hh:mm:mm" the second "mm" follows an M and is the month.
  char lastLetter = 0;
  for (std::size_t i = 0; i < pattern.size();) {
    const char c = pattern[i];
    if (c == '"' || c == '\'') {
      std::size_t end = pattern.find(c, i + 1);
      // A quote without its partner runs to the end of the pattern.
      if (end == std::string_view::npos) end = pattern.size();
      if (!visit({0, 0, std::string(pattern.substr(i + 1, end - i - 1))})) return false;
      i = end + 1;
      continue;
    }
    const char letter = asciiUpper(std::string_view(&c, 1))[0];
    if (std::string_view("YMDHNSZ").find(letter) == std::string_view::npos) {
      if (!visit({0, 0, std::string(1, c)})) return false;
      ++i;
      continue;
    }
    // Setting bit 0x20 folds the case, so "Yyyy" is one field of four.
    std::size_t count = 1;
    while (i + count < pattern.size() && (pattern[i + count] | 0x20) == (c | 0x20)) ++count;
    i += count;
    Field field{letter, count, {}};
    if (letter == 'M' && lastLetter == 'H') field.letter = 'N';
    lastLetter = letter;
    if (!visit(field)) return false;
  }
  return true;
}

// The field's value in a LocalTime, and its printed width (0: no padding).
int& slot(LocalTime& t, char letter) {
  switch (letter) {
    case 'Y': return t.year;
    case 'M': return t.month;
    case 'D': return t.day;
    case 'H': return t.hour;
    case 'N': return t.minute;
    case 'S': return t.second;
    // Reached for Z, as both callers deal with literals before asking for a slot.
    default: return t.millisecond;
  }
}

// The parser reads 0 as a variable number of digits. "yyy" counts as four digits, and "zz" as
// unpadded like "z".
std::size_t width(const Field& f) {
  if (f.letter == 'Y') return f.count <= 2 ? 2 : 4;
  if (f.letter == 'Z') return f.count < 3 ? 0 : 3;
  return f.count >= 2 ? 2 : 0;
}

// Day names as the system's Chinese desktop writes them, Sunday first.
constexpr const char* kLongDayNames[] = {"星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"};
constexpr const char* kShortDayNames[] = {"周日", "周一", "周二", "周三", "周四", "周五", "周六"};

bool isDayName(const Field& f) { return f.letter == 'D' && f.count >= 3; }

std::string dayName(TDateTime value, std::size_t count) {
  // Day 0, 1899-12-30, was a Saturday.
  const auto days = static_cast<long long>(std::floor(value));
  // Day 0 gives index 6, Saturday. Adding 7 before the second remainder keeps earlier days in
  // range: day -8 gives -2, then 5, Friday.
  const auto weekday = static_cast<std::size_t>(((days + 6) % 7 + 7) % 7);
  return count >= 4 ? kLongDayNames[weekday] : kShortDayNames[weekday];
}

std::string padded(int value, std::size_t digits) {
  std::string text = std::to_string(value);
  if (text.size() < digits) text.insert(0, digits - text.size(), '0');
  return text;
}

}  // namespace

std::string FormatDateTime(std::string_view pattern, TDateTime value) {
  LocalTime t = DecodeDateTime(value);
  std::string result;
  forEachField(pattern, [&](const Field& f) {
    if (f.letter == 0) {
      result += f.literal;
    } else if (isDayName(f)) {
      result += dayName(value, f.count);
    } else {
      int number = slot(t, f.letter);
      if (f.letter == 'Y' && f.count <= 2) number %= 100;
      result += padded(number, width(f));
    }
    return true;
  });
  return result;
}

std::optional<TDateTime> TryParseDateTime(std::string_view text, std::string_view pattern) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  LocalTime t;
  t.year = 1899, t.month = 12, t.day = 30;
  std::size_t at = 0;
  const bool matched = forEachField(pattern, [&](const Field& f) {
    if (f.letter == 0) {
      // at moves only past characters already matched, so it stays within the text and substr
      // cannot throw; a text that ends too soon just compares unequal.
      if (text.substr(at, f.literal.size()) != f.literal) return false;
      at += f.literal.size();
      return true;
    }
    if (isDayName(f)) return false;
    const std::size_t fixed = width(f);
    // Variable fields take as many digits as they can: "hnn" does not read "930", because "h"
    // takes "93" and leaves one digit for "nn".
    const std::size_t most = fixed ? fixed : (f.letter == 'Z' ? 3 : 2);
    std::size_t digits = 0;
    int number = 0;
    while (digits < most && at < text.size() && text[at] >= '0' && text[at] <= '9')
      number = number * 10 + (text[at++] - '0'), ++digits;
    // "9:30" fails with "hh:nn" but matches "h:nn".
    if (digits == 0 || (fixed && digits != fixed)) return false;
    if (f.letter == 'Y' && fixed == 2) number += number < 50 ? 2000 : 1900;
    slot(t, f.letter) = number;
    return true;
  });
  // Anything left behind the last field is a mismatch. Field values such as month 13 were not
  // checked above; that is left to TryEncodeDateTime.
  if (!matched || at != text.size()) return std::nullopt;
  return TryEncodeDateTime(t);
}

}  // namespace platform
