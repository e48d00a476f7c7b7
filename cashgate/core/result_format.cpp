#include "cashgate/core/result_format.h"

#include <cstdio>
#include <stdexcept>

#include "platform/core/text_to_number.h"

namespace cashgate {

std::string FormatDateText(std::string_view text) {
  if (text.size() < 8) return std::string(text);
  return std::string(text.substr(0, 4)) + "-" + std::string(text.substr(4, 2)) + "-" + std::string(text.substr(6, 2));
}

std::string FormatTimeText(std::string_view text) {
  if (text.size() < 6) return std::string(text);
  return std::string(text.substr(0, 2)) + ":" + std::string(text.substr(2, 2)) + ":" + std::string(text.substr(4, 2));
}

std::string FormatMoneyText(std::string_view hundredths) {
  const std::string value = trimmed(hundredths);
  if (value.empty()) return "0";
  const auto number = platform::TryStrToFloat(value);
  if (!number) throw std::invalid_argument("'" + value + "' is not a valid floating point value");
  char out[64];
  std::snprintf(out, sizeof out, "%.2f", *number / 100.0);
  return out;
}

std::string formatText(std::string_view format, std::initializer_list<std::string> args) {
  std::string out;
  auto next = args.begin();
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] == '%' && i + 1 < format.size() && (format[i + 1] == 's' || format[i + 1] == 'd') &&
        next != args.end()) {
      out += *next++;
      ++i;
    } else {
      out += format[i];
    }
  }
  return out;
}

std::string trimmed(std::string_view text) {
  std::size_t start = 0, end = text.size();
  while (start < end && static_cast<unsigned char>(text[start]) <= ' ') ++start;
  while (end > start && static_cast<unsigned char>(text[end - 1]) <= ' ') --end;
  return std::string(text.substr(start, end - start));
}

}  // namespace cashgate
