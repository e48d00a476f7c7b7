/*
 * Breaks a text into display lines and works out the heights that hold them. The text is first cut
 * at its own breaks, then each piece is filled one UTF-8 character at a time, measured through the
 * caller's textWidth. The layout needs only the resulting line count.
 */
#include "cashgate/controls/status_layout.h"

#include <algorithm>

#include "platform/core/gbk.h"

namespace cashgate {
namespace {

std::vector<std::string> paragraphs(const std::string& text) {
  std::vector<std::string> out(1);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out.emplace_back();
    } else {
      out.back() += text[i];
    }
  }
  // A break at the very end opens no line of its own.
  if (out.size() > 1 && out.back().empty()) out.pop_back();
  return out;
}

}  // namespace

std::vector<std::string> statusLines(const std::string& text, int width,
                                     const std::function<int(std::string_view)>& textWidth) {
  std::vector<std::string> lines;
  for (const std::string& paragraph : paragraphs(text)) {
    std::string line;
    for (size_t i = 0; i < paragraph.size();) {
      const size_t length = platform::utf8SequenceLength(static_cast<unsigned char>(paragraph[i]));
      const std::string character = paragraph.substr(i, length);
      // A character wider than the whole width still gets a line, because an empty line is never
      // pushed here.
      if (!line.empty() && textWidth(line + character) > width) {
        lines.push_back(line);
        line.clear();
      }
      line += character;
      i += length;
    }
    lines.push_back(line);
  }
  return lines;
}

StatusLayout statusLayout(int lineHeight, int lines, std::optional<int> barHeight) {
  StatusLayout layout;
  layout.textHeight = lineHeight * std::max(1, lines);
  layout.clientHeight = layout.textHeight + 40 + barHeight.value_or(0);
  // Two lines of 12 with an 18 pixel bar give 24, 82 and a top of 38, which is 17 + 18 + 3.
  layout.textTop = layout.clientHeight - layout.textHeight - 20;
  return layout;
}

}  // namespace cashgate
