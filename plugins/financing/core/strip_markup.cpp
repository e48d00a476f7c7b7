#include "plugins/financing/core/strip_markup.h"

#include "platform/core/gbk.h"

namespace loanwell {
namespace {

// A log record stays on one line: tabs and line breaks part words as one blank.
void addSeparator(std::string& result) {
  if (!result.empty() && result.back() != ' ') result += ' ';
}

}  // namespace

std::string StripMarkup(std::string_view text) {
  std::string result;
  std::string tag;
  bool inTag = false;
  // UTF-8 bytes of other characters are never '<', '>' or below the blank, so they pass whole.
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
    } else if (static_cast<unsigned char>(c) >= ' ') {
      result += c;
    } else {
      addSeparator(result);
    }
  }
  if (inTag) result += tag;
  return result;
}

}  // namespace loanwell
