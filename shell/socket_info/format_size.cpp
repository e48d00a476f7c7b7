/*
 * Scales a byte count down by 1024 until it is at most 1024 or TB is reached, so 1600 becomes 1.56
 * and shows as 2 KB.
 */
#include "shell/socket_info/format_size.h"

#include "platform/core/format.h"

namespace shell {

std::string FormatSize(uint64_t bytes) {
  static const char* const units[] = {"Byte", "KB", "MB", "GB", "TB"};
  double value = static_cast<double>(bytes);
  size_t unit = 0;
  while (value > 1024 && unit + 1 < std::size(units)) {
    value /= 1024;
    ++unit;
  }
  return platform::Format("%.f ", value) + units[unit];
}

}  // namespace shell
