#pragma once
// Floats to text in the original runtime's three styles, independent of the
// process locale ("." is always the decimal point, "," the thousands
// separator). Rounding is half away from zero on 15 significant digits
// (decimal_digits.h). NaN and infinities read "NAN", "INF" and "-INF".
#include <string>

namespace platform {

// "-1234.50": decimals after the point (none and no point when 0); with
// grouping "-1,234.50". A value that rounds to zero has no minus sign.
std::string formatFixed(double value, int decimals, bool grouping = false);
// "-1.23450000000000E+003": precision significant digits in all, an exponent
// of at least three digits, always signed.
std::string formatScientific(double value, int precision);
// The general format: at most precision significant digits, no trailing
// zeros, no point when whole; exponent form ("1.5E20", "1E-5") when the value
// has more integer digits than precision or is below 0.0001.
std::string formatGeneral(double value, int precision);
// The general format with 15 digits: "0.1", "1234.5", "1E20".
inline std::string FloatToStr(double value) { return formatGeneral(value, 15); }

}  // namespace platform
