/*
 * Works out the popup's lines, starting line and position without touching a window. The index
 * from PickSelection refers to the very vector PickLines returned, so the two must be used
 * together.
 */
#include "cashgate/dictionaries/pick_lines.h"

#include <algorithm>

#include "cashgate/dictionaries/dic_store.h"
#include "platform/core/gbk.h"
#include "platform/core/trim.h"

namespace cashgate {
namespace {

constexpr size_t kCodeColumn = 6;

}  // namespace

std::vector<PickLine> PickLines(std::string_view entries) {
  std::vector<PickLine> lines;
  for (const std::string& entry : DicEntryLines(entries)) {
    PickLine line;
    const size_t tab = entry.find('\t');
    if (tab == std::string::npos) {
      line.name = entry;
    } else {
      line.code = entry.substr(0, tab);
      line.name = entry.substr(tab + 1);
    }
    // The cut also keeps the unsigned subtraction below from wrapping. Code "01" becomes "01" and
    // four blanks.
    std::string column = platform::gbkCut(line.code, kCodeColumn);
    column.append(kCodeColumn - platform::gbkWidth(column), ' ');
    line.shown = column + "| " + line.name;
    lines.push_back(std::move(line));
  }
  return lines;
}

int PickSelection(const std::vector<PickLine>& lines, std::string_view text) {
  const std::string wanted = platform::Trim(text);
  const auto it = std::find_if(lines.begin(), lines.end(),
                               [&](const PickLine& line) { return platform::sameTextAscii(platform::Trim(line.code), wanted); });
  // An empty list gives 0 too, so the index does not prove that a line exists.
  return it == lines.end() ? 0 : static_cast<int>(it - lines.begin());
}

PickPoint PickPlacement(const TDicRect& bounds, int windowWidth, int windowHeight, int screenWidth, int screenHeight) {
  PickPoint at{std::max(0, bounds.Left), std::max(0, bounds.Top)};
  if (at.left + windowWidth > screenWidth) at.left = screenWidth - windowWidth;
  // The point is the edit's lower edge, so the edit's height is subtracted too. With top 1000,
  // popup 200, edit 20 and screen 1080, 1200 is too low; the top becomes 780 and the popup ends at
  // 980, where the edit begins.
  if (at.top + windowHeight > screenHeight) at.top -= windowHeight + bounds.Height;
  return at;
}

}  // namespace cashgate
