/*
 * Cuts blanks from both ends of a text; a text of blanks alone comes back empty.
 */
#include "shell/core/trim_text.h"

namespace shell {

std::string Trim(std::string_view text) {
  // The cast keeps UTF-8 bytes from 0x80 up from counting as negative and so as blanks.
  auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  size_t first = 0, last = text.size();
  while (first < last && isBlank(text[first])) ++first;
  while (last > first && isBlank(text[last - 1])) --last;
  return std::string(text.substr(first, last - first));
}

}  // namespace shell
