// Dates and times: texts read by pattern, and the day numbers that stored
// files and replies carry, decoded and written as the program shows them.
// Input: one byte that picks the pattern (or, past the table, an 8-byte day
// number), then the text.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>

#include "platform/core/date_time.h"
#include "platform/core/format_date_time.h"

namespace {

constexpr std::string_view kPatterns[] = {"yyyymmdd", "hhnnss",   "yyyy-mm-dd", "hh:nn:ss", "yyyy-mm-dd hh:nn:ss.zzz",
                                          "yy-m-d",   "h:n:s.z", "dd/mm/yyyy", "hh:mm",    "\"at\" yyyymmddhhnnss"};
constexpr size_t kPatternCount = sizeof kPatterns / sizeof kPatterns[0];

void show(platform::TDateTime value) {
  try {
    platform::FormatDateTime("yyyy-mm-dd hh:nn:ss.zzz", value);
  } catch (const std::exception&) {
    // A day number outside the calendar is refused.
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const size_t choice = data[0];
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

  if (choice >= kPatternCount) {
    if (text.size() < sizeof(double)) return 0;
    double value;
    std::memcpy(&value, text.data(), sizeof value);
    show(value);
    return 0;
  }
  const std::string_view pattern = kPatterns[choice];
  const auto value = platform::TryParseDateTime(text, pattern);
  if (!value) return 0;
  show(*value);
  // What a pattern reads, it writes again as a text it reads the same.
  const std::string written = platform::FormatDateTime(pattern, *value);
  const auto again = platform::TryParseDateTime(written, pattern);
  if (!again || platform::FormatDateTime(pattern, *again) != written) __builtin_trap();
  return 0;
}
