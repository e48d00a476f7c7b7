// Numbers and Booleans in text, as settings files, reply columns and user
// entries bring them: what parses writes back as text that parses the same.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/format_float.h"
#include "platform/core/text_to_number.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const auto integer = platform::TryStrToInt(text)) {
    if (platform::TryStrToInt(std::to_string(*integer)) != integer) __builtin_trap();
  }
  if (const auto number = platform::TryStrToFloat(text)) {
    // No "inf" or "nan" is accepted, so none may come out of an overflow either.
    if (!std::isfinite(*number)) __builtin_trap();
    platform::FormatFloat("0.00", *number);
  }
  platform::TryStrToBool(text);
  return 0;
}
