#include "plugins/financing/core/strip_markup.h"

#include "platform/core/gbk.h"

namespace loanwell {

std::string StripMarkup(std::string_view text) {
  std::string result;
  std::string tag;
  bool inTag = false;
  // UTF-8 bytes of other characters are never '<', '>' or up to the blank, so they pass whole.
  for (char c : text) {
    if (c == '<') {
      tag = "<";
      inTag = true;
    } else if (inTag) {
      tag += c;
      if (c == '>') {
        if (platform::sameTextAscii(tag, "<BR>")) result += ' ';
        tag.clear();
        inTag = false;
      }
    } else if (static_cast<unsigned char>(c) > ' ') {
      result += c;
    }
  }
  if (inTag) result += tag;
  return result;
}

}  // namespace loanwell
