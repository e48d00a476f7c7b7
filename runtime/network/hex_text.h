#pragma once
// A number in upper-case hexadecimal, as the log texts show protocols.
#include <cstdio>
#include <string>

namespace rt {

inline std::string hexText(unsigned value) {
  char text[16];
  std::snprintf(text, sizeof text, "%X", value);
  return text;
}

}  // namespace rt
