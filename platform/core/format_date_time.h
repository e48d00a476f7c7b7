#pragma once
// Date-time texts by pattern, as the original runtime's FormatDateTime wrote
// them; letters are read without regard to case:
//   yyyy  four-digit year         yy  two-digit year
//   mm    month, two digits       m   month without a leading zero
//   dd    day, two digits         d   day without a leading zero
//   hh    hour (0-23), two digits h   hour without a leading zero
//   nn    minute, two digits      n   minute without a leading zero
//   ss    second, two digits      s   second without a leading zero
//   zzz   millisecond, three digits  z  millisecond without leading zeros
//   dddd  day name (星期一)     ddd  short day name (周一); written, never read
// "m" or "mm" right after an hour means minutes ("hh:mm:ss"). Text in single
// or double quotes, and every other character, is copied as it stands; "/"
// and ":" are not replaced by the locale's separators. Month names are not
// supported.
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/date_time.h"

namespace platform {

std::string FormatDateTime(std::string_view pattern, TDateTime value);

// Reads a text written with the same pattern ("20260102" with "yyyymmdd",
// "09:30:00" with "hh:nn:ss"), blanks around it ignored. Fields written
// with one letter take one or two digits (up to three for "z"); others take
// exactly their width. "yy" means 2000-2049 below 50, else 1950-1999. Fields
// the pattern lacks are those of 1899-12-30 00:00:00.000, so a time-only
// pattern gives the time of day alone. Nothing when the text does not match
// or names no real date or time.
std::optional<TDateTime> TryParseDateTime(std::string_view text, std::string_view pattern);

}  // namespace platform
