#pragma once
// The original runtime's Format, the subset the system's texts use, with the
// same results in any process locale:
//   %s  text; precision cuts it to that many GBK bytes without splitting a
//       character
//   %d  integer; precision is the least number of digits ("%.3d" -> "007")
//   %u  integer as unsigned (a negative 32-bit argument gives its 32-bit pattern)
//   %x  integer in upper-case hexadecimal, precision as for %d
//   %f  fixed, precision decimals (2 when not given)
//   %n  as %f with thousands separators ("1,234.50")
//   %e  scientific, precision significant digits (15), "1.50000000000000E+003"
//   %g  general, precision significant digits (15), as FloatToStr
//   %%  a percent sign
// A width pads with blanks on the left, or on the right after "-"; text
// widths count GBK bytes, as the system's fixed-width layouts do. Floats
// round half away from zero (float_to_text.h).
// A conversion the subset lacks, a missing argument, or an argument of the
// wrong kind (a float for %d, a number for %s) raises ConvertError with the
// original's message. Integers are accepted where a float is asked for.
#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/text_to_number.h"

namespace platform {

class FormatArg {
 public:
  enum class Kind { Integer, Float, Text };

  template <std::integral T>
    requires(!std::same_as<T, bool>)
  FormatArg(T value)
      : kind_(Kind::Integer), integer_(static_cast<int64_t>(value)), wide_(sizeof(T) > 4) {}
  template <std::floating_point T>
  FormatArg(T value) : kind_(Kind::Float), float_(static_cast<double>(value)) {}
  FormatArg(std::string_view text) : kind_(Kind::Text), text_(text) {}
  FormatArg(const std::string& text) : kind_(Kind::Text), text_(text) {}
  FormatArg(const char* text) : kind_(Kind::Text), text_(text) {}

  Kind kind() const { return kind_; }
  int64_t integer() const { return integer_; }
  // The integer's bit pattern as unsigned, at the width it was passed with.
  uint64_t unsignedInteger() const {
    return wide_ ? static_cast<uint64_t>(integer_) : static_cast<uint32_t>(integer_);
  }
  double floating() const { return kind_ == Kind::Integer ? static_cast<double>(integer_) : float_; }
  std::string_view text() const { return text_; }

 private:
  Kind kind_;
  int64_t integer_ = 0;
  bool wide_ = false;
  double float_ = 0;
  std::string_view text_;
};

std::string formatArgs(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
  return formatArgs(format, list);
}

}  // namespace platform
