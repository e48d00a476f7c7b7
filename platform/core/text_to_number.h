#pragma once
// Text to numbers and Booleans with the rules of the system's original runtime
// (StrToInt, StrToFloat, StrToBool), independent of the process locale:
// - integers: leading blanks, an optional sign, then decimal digits or
//   hexadecimal after "$", "x" or "0x"; nothing may follow. Decimal must fit
//   32 bits; hexadecimal may use all 32 bits ("$FFFFFFFF" is -1).
// - floats: blanks around, an optional sign, digits with "." as the decimal
//   point, an optional exponent ("1.5E-3"); no grouping, no "inf" or "nan".
// - Booleans: any float (non-zero is true), else "True" or "False", case ignored.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace platform {

// Raised by the throwing forms; the message names the text as the original did
// ("'abc' is not a valid integer value").
class ConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::optional<int32_t> TryStrToInt(std::string_view text);
int32_t StrToInt(std::string_view text);
int32_t StrToIntDef(std::string_view text, int32_t defaultValue);

std::optional<double> TryStrToFloat(std::string_view text);
double StrToFloat(std::string_view text);
double StrToFloatDef(std::string_view text, double defaultValue);

std::optional<bool> TryStrToBool(std::string_view text);
bool StrToBool(std::string_view text);
bool StrToBoolDef(std::string_view text, bool defaultValue);

}  // namespace platform
