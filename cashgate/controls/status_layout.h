#pragma once
// How the status window sizes itself to its text and its bar.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cashgate {

// The lines the text shows in: its own line breaks (CR LF, LF or CR), each
// line broken again before a character that would pass the width. An empty
// text is one empty line.
std::vector<std::string> statusLines(const std::string& text, int width,
                                     const std::function<int(std::string_view)>& textWidth);

struct StatusLayout {
  int clientHeight = 0;
  int textTop = 0;
  int textHeight = 0;
};

// The text is lineHeight x lines high; the window 40 more, plus the bar when
// one shows (the bar at y 17, the text 3 pixels below it, else at y 20).
StatusLayout statusLayout(int lineHeight, int lines, std::optional<int> barHeight);

}  // namespace cashgate
