#pragma once
// What the pick list shows and answers, as plain functions: its lines, the
// line it starts on, and where it opens.
#include <string>
#include <string_view>
#include <vector>

#include "cashgate/dictionaries/dic_service.h"

namespace cashgate {

struct PickLine {
  std::string code;   // the whole code, as the entry has it
  std::string name;   // the text after the code's TAB
  std::string shown;  // the code in a column of 6 GBK bytes, "| " and the text
};

// One line per entry. The code column is padded with blanks or cut to 6 GBK
// bytes, never inside a character; the code itself stays whole. An entry
// without a TAB has no code and shows whole.
std::vector<PickLine> PickLines(std::string_view entries);

// The first line whose code, trimmed, equals the trimmed text (case ignored);
// the first line when none does.
int PickSelection(const std::vector<PickLine>& lines, std::string_view text);

struct PickPoint {
  int left = 0;
  int top = 0;
  friend bool operator==(const PickPoint&, const PickPoint&) = default;
};

// The list's top left: at the bounds' point (never negative), pulled left to
// end at the screen's right edge, and above the edit when it would pass the
// screen's bottom.
PickPoint PickPlacement(const TDicRect& bounds, int windowWidth, int windowHeight, int screenWidth, int screenHeight);

}  // namespace cashgate
