#include "cashgate/core/result_format.h"

#include <stdexcept>

#include "platform/core/format_float.h"
#include "platform/core/text_to_number.h"
#include "platform/core/trim.h"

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
  const std::string value = platform::Trim(hundredths);
  if (value.empty()) return "0";
  const auto number = platform::TryStrToFloat(value);
  if (!number) throw std::invalid_argument("'" + value + "' is not a valid floating point value");
  return platform::FormatFloat("0.00", *number / 100.0);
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

}  // namespace cashgate
