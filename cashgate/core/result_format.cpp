#include "cashgate/core/result_format.h"

#include <stdexcept>

#include "platform/core/format_float.h"
#include "platform/core/gbk.h"
#include "platform/core/text_to_number.h"
#include "platform/core/trim.h"

namespace cashgate {
namespace {

// Dates and times are cut as the wire counts characters: in GBK bytes, so a
// Chinese placeholder is measured and cut as the server sent it. A character
// that straddles a cut goes with the piece it starts in: none is broken into
// bytes that read as another.
std::string reformat(std::string_view text, std::size_t minimum, const char* separator,
                     std::initializer_list<std::size_t> widths) {
  const std::string wire = platform::toGbk(text);
  if (wire.size() < minimum) return std::string(text);
  std::string out;
  std::size_t at = 0, end = 0;
  for (const std::size_t width : widths) {
    if (end > 0) out += separator;
    end += width;
    while (at < end && at < wire.size()) {
      const std::size_t length = platform::gbkSequenceLength(std::string_view(wire).substr(at));
      out.append(wire, at, length);
      at += length;
    }
  }
  return platform::fromGbk(out);
}

}  // namespace

std::string FormatDateText(std::string_view text) { return reformat(text, 8, "-", {4, 2, 2}); }

std::string FormatTimeText(std::string_view text) { return reformat(text, 6, ":", {2, 2, 2}); }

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
