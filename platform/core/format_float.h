#pragma once
// The original runtime's FormatFloat: a value through a display pattern,
// independent of the process locale.
//   "0"    a digit, shown even when it is a leading or trailing zero
//   "#"    a digit, left out when it is a leading or trailing zero
//   "."    the decimal point (the first one counts); shown only when a
//          fraction digit follows it
//   ","    anywhere in the pattern: thousands separators in the integer part
//   "E+0"  exponent form ("E-" leaves out "+"); the zeros give the least
//          number of exponent digits
//   ";"    separates sections: positive;negative;zero. A negative section
//          writes its own sign; an empty section falls back to the first.
//          A value that rounds to zero takes the zero section when there is
//          one, else the first, and never shows a minus sign.
//   '..' or ".."  literal text; any other character is literal too
// Digits beyond the placeholders before the point are all shown; rounding is
// half away from zero (decimal_digits.h): FormatFloat("0.00", 2.675) is "2.68",
// FormatFloat("#,##0.00", -1234.5) is "-1,234.50". An empty pattern gives FloatToStr.
#include <string>
#include <string_view>

namespace platform {

std::string FormatFloat(std::string_view pattern, double value);

}  // namespace platform
