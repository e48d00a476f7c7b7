#include "format.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/float_to_text.h"
#include "platform/core/gbk.h"

namespace platform {
namespace {

struct Spec {
  bool leftAlign = false;
  int width = -1;
  int precision = -1;
  char conversion = 0;
};

[[noreturn]] void invalid(std::string_view format) {
  throw ConvertError("Format '" + std::string(format) + "' invalid or incompatible with argument");
}

int readNumber(std::string_view format, std::size_t& i) {
  int value = 0;
  while (i < format.size() && format[i] >= '0' && format[i] <= '9' && value < 100000)
    value = value * 10 + (format[i++] - '0');
  return value;
}

// Digits after the sign padded with zeros to the precision.
std::string withLeastDigits(std::string digits, int precision) {
  bool negative = !digits.empty() && digits[0] == '-';
  if (negative) digits.erase(0, 1);
  if (precision > static_cast<int>(digits.size()))
    digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
  return negative ? "-" + digits : digits;
}

std::string convert(std::string_view format, const Spec& spec, const FormatArg& arg) {
  using Kind = FormatArg::Kind;
  switch (spec.conversion) {
    case 'd':
    case 'u':
    case 'x': {
      if (arg.kind() != Kind::Integer) invalid(format);
      if (spec.conversion == 'd') return withLeastDigits(std::to_string(arg.integer()), spec.precision);
      if (spec.conversion == 'u') return withLeastDigits(std::to_string(arg.unsignedInteger()), spec.precision);
      char hex[24];
      std::snprintf(hex, sizeof hex, "%llX", static_cast<unsigned long long>(arg.unsignedInteger()));
      return withLeastDigits(hex, spec.precision);
    }
    case 'f':
    case 'n':
    case 'e':
    case 'g': {
      if (arg.kind() == Kind::Text) invalid(format);
      const double value = arg.floating();
      if (spec.conversion == 'e') return formatScientific(value, spec.precision < 0 ? 15 : spec.precision);
      if (spec.conversion == 'g') return formatGeneral(value, spec.precision < 0 ? 15 : spec.precision);
      const int decimals = spec.precision < 0 ? 2 : std::min(spec.precision, 18);
      return formatFixed(value, decimals, spec.conversion == 'n');
    }
    case 's':
      if (arg.kind() != Kind::Text) invalid(format);
      return spec.precision < 0 ? std::string(arg.text()) : gbkCut(arg.text(), static_cast<std::size_t>(spec.precision));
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
    Spec spec;
    if (i < format.size() && format[i] == '-') spec.leftAlign = true, ++i;
    if (i < format.size() && format[i] >= '0' && format[i] <= '9') spec.width = readNumber(format, i);
    if (i < format.size() && format[i] == '.') spec.precision = readNumber(format, ++i);
    if (i >= format.size()) invalid(format);
    spec.conversion = asciiLower(format.substr(i++, 1))[0];
    if (next >= args.size()) throw ConvertError("No argument for format '" + std::string(format) + "'");
    std::string text = convert(format, spec, args[next++]);
    std::size_t width = gbkWidth(text);
    if (spec.width > 0 && width < static_cast<std::size_t>(spec.width)) {
      std::string pad(static_cast<std::size_t>(spec.width) - width, ' ');
      text = spec.leftAlign ? text + pad : pad + text;
    }
    result += text;
  }
  return result;
}

}  // namespace platform
