/*
 * Splits a double into decimal digits, rounds those, and then only places characters, so printf
 * and the locale play no part. NaN and infinities are answered first, before any digits are taken.
 * The digits' exponent counts the places before the point: 1234.5 has exponent 4.
 */
#include "float_to_text.h"

#include <cmath>
#include <cstdlib>
#include <optional>

#include "platform/core/decimal_digits.h"

namespace platform {
namespace {

std::optional<std::string> nonFinite(double value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  return std::nullopt;
}

// Must run after rounding: -0.001 at two decimals is zero by then and prints "0.00" without a
// minus.
std::string sign(const DecimalDigits& d) { return d.negative && !d.isZero() ? "-" : ""; }

std::string exponentText(int exponent, bool alwaysSigned, std::size_t minDigits) {
  std::string digits = std::to_string(std::abs(exponent));
  if (digits.size() < minDigits) digits.insert(0, minDigits - digits.size(), '0');
  return std::string("E") + (exponent < 0 ? "-" : alwaysSigned ? "+" : "") + digits;
}

}  // namespace

std::string formatFixed(double value, int decimals, bool grouping) {
  if (auto text = nonFinite(value)) return *text;
  DecimalDigits d = decimalDigits(value);
  d.roundToDecimals(decimals);
  std::string integer = d.integerDigits();
  std::string result = sign(d) + (grouping ? groupThousands(integer) : integer);
  if (decimals > 0) {
    result += '.';
    for (int i = 0; i < decimals; ++i) result += d.digitAt(d.exponent + i);
  }
  return result;
}

std::string formatScientific(double value, int precision) {
  if (auto text = nonFinite(value)) return *text;
  if (precision < 1) precision = 1;
  DecimalDigits d = decimalDigits(value);
  d.roundToSignificant(precision);
  std::string result = sign(d) + d.digitAt(0);
  if (precision > 1) {
    result += '.';
    for (int i = 1; i < precision; ++i) result += d.digitAt(i);
  }
  // One less than the exponent, as one digit stands before the point: 1234.5 ends in "E+003".
  return result + exponentText(d.isZero() ? 0 : d.exponent - 1, true, 3);
}

std::string formatGeneral(double value, int precision) {
  if (auto text = nonFinite(value)) return *text;
  if (precision < 1) precision = 1;
  DecimalDigits d = decimalDigits(value);
  d.roundToSignificant(precision);
  if (d.isZero()) return "0";
  const int count = static_cast<int>(d.digits.size());
  std::string result = sign(d);
  // With precision 15, 1E14 has exponent 15 and stays plain; 1E15 has 16 and switches. At the
  // small end 0.0001 has exponent -3 and stays plain.
  if (d.exponent > precision || d.exponent < -3) {
    result += d.digits[0];
    if (count > 1) result += "." + d.digits.substr(1);
    return result + exponentText(d.exponent - 1, false, 0);
  }
  result += d.integerDigits();
  if (count > d.exponent) {
    result += '.';
    // For 0.05 the exponent is -1, so the loop starts at index -1 and needs digitAt to give '0'
    // there.
    for (int i = d.exponent; i < count; ++i) result += d.digitAt(i);
  }
  return result;
}

}  // namespace platform
