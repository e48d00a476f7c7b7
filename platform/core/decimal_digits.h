#pragma once
// A float as decimal digits, the shared ground of every float-to-text routine
// here. The value is taken to 15 significant digits, as the original runtime
// did for its doubles, and rounding is half away from zero on those digits,
// so 1.005 shows as "1.01" with two decimals, whatever its binary tail.
#include <string>

namespace platform {

struct DecimalDigits {
  bool negative = false;
  std::string digits;  // significant digits, no leading or trailing zeros; empty for zero
  int exponent = 0;    // value = 0.<digits> x 10^exponent

  bool isZero() const { return digits.empty(); }
  // The digit at index (0 is the first significant one); '0' outside the digits.
  char digitAt(int index) const {
    return index >= 0 && index < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(index)] : '0';
  }
  // Keeps the first count significant digits, rounding half away from zero.
  void roundToSignificant(int count);
  // Keeps count digits after the decimal point, rounding half away from zero.
  void roundToDecimals(int count) { roundToSignificant(exponent + count); }
  // The digits before the decimal point ("0" when there are none).
  std::string integerDigits() const;
};

// A finite value's digits; the caller handles NaN and infinities.
DecimalDigits decimalDigits(double value);

// "1234567" becomes "1,234,567".
std::string groupThousands(const std::string& integerDigits);

}  // namespace platform
