/*
 * Breaks a double into sign, decimal digits and exponent, and rounds on those digits rather than
 * on the binary value. decimalDigits makes the digits, the rounding methods shorten them, and
 * integerDigits with groupThousands builds the text before the point. Trailing zeros are dropped
 * again after rounding, so a value rounded to nothing is an empty string, as zero is.
 */
#include "decimal_digits.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace platform {

void DecimalDigits::roundToSignificant(int count) {
  if (count >= static_cast<int>(digits.size())) return;
  // The value lies too far below the last place kept to round up: 0.004 to one decimal asks for -2
  // + 1 = -1 digits.
  if (count < 0) {
    digits.clear();
    return;
  }
  const bool up = digits[static_cast<std::size_t>(count)] >= '5';
  digits.resize(static_cast<std::size_t>(count));
  if (up) {
    int i = count - 1;
    while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') digits[static_cast<std::size_t>(i--)] = '0';
    if (i >= 0) {
      ++digits[static_cast<std::size_t>(i)];
    } else {
      // Every kept digit was a nine, or none was kept: 9.96 to one decimal turns "99" into "100"
      // with exponent 2, which is 10.0.
      digits.insert(digits.begin(), '1');
      ++exponent;
    }
  }
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
}

std::string DecimalDigits::integerDigits() const {
  if (exponent <= 0 || isZero()) return "0";
  std::string result;
  for (int i = 0; i < exponent; ++i) result += digitAt(i);
  return result;
}

DecimalDigits decimalDigits(double value) {
  DecimalDigits result;
  if (value == 0) return result;
  result.negative = value < 0;
  // "d.dddddddddddddde+XX": 15 significant digits, correctly rounded, as
  // printf's "%.14e" gives them but several times faster (grids format
  // every cell through here).
  char text[32];
  *std::to_chars(text, text + sizeof text - 1, std::fabs(value), std::chars_format::scientific, 14).ptr = '\0';
  result.digits = std::string(1, text[0]) + std::string(text + 2, 14);
  // The stored form is 0.d and not d.d, hence the 1: 12.5 prints with e+01 and becomes "125" with
  // exponent 2.
  result.exponent = std::atoi(text + 17) + 1;
  while (!result.digits.empty() && result.digits.back() == '0') result.digits.pop_back();
  return result;
}

std::string groupThousands(const std::string& integerDigits) {
  std::string result;
  for (std::size_t i = 0; i < integerDigits.size(); ++i) {
    if (i > 0 && (integerDigits.size() - i) % 3 == 0) result += ',';
    result += integerDigits[i];
  }
  return result;
}

}  // namespace platform
