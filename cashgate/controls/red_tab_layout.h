#pragma once
// Where the tabs of a red tab set go: pure geometry, so the rules can be
// checked without painting.
#include <vector>

namespace cashgate {

// Every tab takes its width plus this much slanted edge.
constexpr int kTabEdge = 9;

struct TabSpan {
  int left = 0;
  int width = 0;
  friend bool operator==(const TabSpan&, const TabSpan&) = default;
};

// The tabs shown from first on, starting at x = startMargin + kTabEdge,
// each as long as the next start (its end plus the edge) stays within limit.
std::vector<TabSpan> placeTabs(const std::vector<int>& widths, int first, int startMargin, int limit);

// The first shown tab that puts selected into view: selected itself when it
// lies before first, the one from which the tabs fit up to selected when it
// lies after the last shown tab, else first unchanged.
int firstToShow(const std::vector<int>& widths, int first, int shownCount, int selected, int startMargin, int limit);

// The shown tab under a point (an index into spans), -1 for none. The spans
// widen by 3 pixels on both sides in the upper half of the tab height and
// by 4 in the lower half, so a press on the slanted edges still counts.
int tabAt(const std::vector<TabSpan>& spans, int x, int y, int tabHeight);

}  // namespace cashgate
