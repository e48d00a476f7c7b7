#pragma once
// The dictionary's comma-separated texts (font texts, menu entries): the
// parts in order, each trimmed.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/trim.h"

namespace loanwell {

inline std::vector<std::string> CommaParts(std::string_view text) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t comma = text.find(',', start);
    parts.push_back(platform::Trim(text.substr(start, comma == std::string_view::npos ? comma : comma - start)));
    if (comma == std::string_view::npos) return parts;
    start = comma + 1;
  }
}

}  // namespace loanwell
