#pragma once
// Trim as the system's runtime did it: blanks and control characters (every
// byte up to the space) leave both ends.
#include <string>
#include <string_view>

namespace platform {

inline std::string Trim(std::string_view text) {
  auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  size_t first = 0, last = text.size();
  while (first < last && blank(text[first])) ++first;
  while (last > first && blank(text[last - 1])) --last;
  return std::string(text.substr(first, last - first));
}

}  // namespace platform
