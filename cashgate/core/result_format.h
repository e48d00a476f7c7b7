#pragma once
// How reply values are shown: dates, times and amounts in hundredths.
#include <initializer_list>
#include <string>
#include <string_view>

namespace cashgate {

// Both count characters as the wire does, in GBK bytes.
// "yyyymmdd" -> "yyyy-mm-dd" for eight or more characters (the rest dropped); shorter text unchanged.
std::string FormatDateText(std::string_view text);
// "hhmmss" -> "hh:mm:ss" for six or more characters (the rest dropped); shorter text unchanged.
std::string FormatTimeText(std::string_view text);
// Hundredths as "0.00" ("12345" -> "123.45"), halves rounded away from zero; a blank value is "0".
// Throws std::invalid_argument for a value that is no number.
std::string FormatMoneyText(std::string_view hundredths);

// The runtime's Format for the configured message texts: each %s or %d takes the next argument.
std::string formatText(std::string_view format, std::initializer_list<std::string> args);

}  // namespace cashgate
