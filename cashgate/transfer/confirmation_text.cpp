/*
 * Builds the question's text in one pass; with no pairs the result is just the question and its
 * line end, whatever lastEnded says.
 */
#include "cashgate/transfer/confirmation_text.h"

namespace cashgate {

std::string ConfirmationText(const std::vector<std::pair<std::string, std::string>>& lines, bool lastEnded) {
  constexpr const char* kEnd = "\r\n\r";
  std::string text = std::string("确定要划转吗?") + kEnd;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    text += lines[i].first + " : " + lines[i].second;
    if (i + 1 < lines.size() || lastEnded) text += kEnd;
  }
  return text;
}

}  // namespace cashgate
