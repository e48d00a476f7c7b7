/*
 * Builds text from a pattern in one pass: plain characters are copied, and each directive is read
 * into a Directive, converted with the next argument and padded. Arguments are used strictly in
 * order, and any left over are ignored. Errors leave as ConvertError, so a caller gets the whole
 * text or none.
 */
#include "format.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/float_to_text.h"
#include "platform/core/gbk.h"

namespace platform {
namespace {

// A width or precision of -1 means not given, which differs from 0: "%.0f" prints no decimals,
// "%f" prints two.
struct Directive {
  bool leftAlign = false;
  int width = -1;
  int precision = -1;
  char conversion = 0;
};

[[noreturn]] void invalid(std::string_view format) {
  throw ConvertError("Format '" + std::string(format) + "' invalid or incompatible with argument");
}

// Stops once the value reaches 100000, so it cannot overflow. Digits beyond that stay unread, and
// the next one is then refused as a conversion letter. With no digit at all the result is 0, so
// "%.s" gives empty text.
int readNumber(std::string_view format, std::size_t& i) {
  int value = 0;
  while (i < format.size() && format[i] >= '0' && format[i] <= '9' && value < 100000)
    value = value * 10 + (format[i++] - '0');
  return value;
}

// Digits after the sign padded with zeros to the precision.
std::string withLeastDigits(std::string digits, int precision) {
  // The minus is set aside so that zeros go behind it: -7 with precision 3 becomes "-007".
  bool negative = !digits.empty() && digits[0] == '-';
  if (negative) digits.erase(0, 1);
  if (precision > static_cast<int>(digits.size()))
    digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
  return negative ? "-" + digits : digits;
}

std::string convert(std::string_view format, const Directive& directive, const FormatArg& arg) {
  using Kind = FormatArg::Kind;
  switch (directive.conversion) {
    case 'd':
    case 'u':
    case 'x': {
      if (arg.kind() != Kind::Integer) invalid(format);
      if (directive.conversion == 'd') return withLeastDigits(std::to_string(arg.integer()), directive.precision);
      if (directive.conversion == 'u') return withLeastDigits(std::to_string(arg.unsignedInteger()), directive.precision);
      // A 64-bit value needs at most 16 hexadecimal digits and the terminator.
      char hex[24];
      std::snprintf(hex, sizeof hex, "%llX", static_cast<unsigned long long>(arg.unsignedInteger()));
      return withLeastDigits(hex, directive.precision);
    }
    case 'f':
    case 'n':
    case 'e':
    case 'g': {
      if (arg.kind() == Kind::Text) invalid(format);
      const double value = arg.floating();
      if (directive.conversion == 'e') return formatScientific(value, directive.precision < 0 ? 15 : directive.precision);
      if (directive.conversion == 'g') return formatGeneral(value, directive.precision < 0 ? 15 : directive.precision);
      const int decimals = directive.precision < 0 ? 2 : std::min(directive.precision, 18);
      return formatFixed(value, decimals, directive.conversion == 'n');
    }
    case 's':
      if (arg.kind() != Kind::Text) invalid(format);
      return directive.precision < 0 ? std::string(arg.text()) : gbkCut(arg.text(), static_cast<std::size_t>(directive.precision));
    default:
      invalid(format);
  }
}

}  // namespace

std::string formatArgs(std::string_view format, std::span<const FormatArg> args) {
  std::string result;
  std::size_t next = 0;
  for (std::size_t i = 0; i < format.size();) {
    if (format[i] != '%') {
      result += format[i++];
      continue;
    }
    ++i;
    if (i < format.size() && format[i] == '%') {
      result += format[i++];
      continue;
    }
    Directive directive;
    if (i < format.size() && format[i] == '-') directive.leftAlign = true, ++i;
    // A leading 0 is simply part of the width: "%05d" pads with blanks, not zeros.
    if (i < format.size() && format[i] >= '0' && format[i] <= '9') directive.width = readNumber(format, i);
    if (i < format.size() && format[i] == '.') directive.precision = readNumber(format, ++i);
    if (i >= format.size()) invalid(format);
    directive.conversion = asciiLower(format.substr(i++, 1))[0];
    // Checked before the conversion letter, so an unknown letter with no argument left is reported
    // as a missing argument.
    if (next >= args.size()) throw ConvertError("No argument for format '" + std::string(format) + "'");
    std::string text = convert(format, directive, args[next++]);
    std::size_t width = gbkWidth(text);
    if (directive.width > 0 && width < static_cast<std::size_t>(directive.width)) {
      std::string pad(static_cast<std::size_t>(directive.width) - width, ' ');
      text = directive.leftAlign ? text + pad : pad + text;
    }
    result += text;
  }
  return result;
}

}  // namespace platform
