/*
 * Works out tab positions from widths alone: firstToShow picks the tab to start from, placeTabs
 * lays out spans from there, and tabAt finds the span under a point.
 */
#include "cashgate/controls/red_tab_layout.h"

#include <cstddef>

namespace cashgate {

std::vector<TabSpan> placeTabs(const std::vector<int>& widths, int first, int startMargin, int limit) {
  std::vector<TabSpan> spans;
  int x = startMargin + kTabEdge;
  for (int i = first < 0 ? 0 : first; i < static_cast<int>(widths.size()); ++i) {
    const int next = x + widths[static_cast<std::size_t>(i)] + kTabEdge;
    if (next > limit) break;
    spans.push_back({x, widths[static_cast<std::size_t>(i)]});
    x = next;
  }
  return spans;
}

int firstToShow(const std::vector<int>& widths, int first, int shownCount, int selected, int startMargin, int limit) {
  if (selected < 0) return first;
  if (selected < first) return selected;
  if (selected < first + shownCount) return first;
  // Count back from the selected tab while the tabs still fit.
  int candidate = selected;
  // Widths 40, 50, 60 with tab 2 selected, margin 5 and limit 150: 83 is used, tab 1 makes it 142,
  // tab 0 would make it 191, so 1 is returned.
  int used = startMargin + kTabEdge + widths[static_cast<std::size_t>(selected)] + kTabEdge;
  while (candidate > 0 && used + widths[static_cast<std::size_t>(candidate - 1)] + kTabEdge <= limit) {
    --candidate;
    used += widths[static_cast<std::size_t>(candidate)] + kTabEdge;
  }
  return candidate;
}

int tabAt(const std::vector<TabSpan>& spans, int x, int y, int tabHeight) {
  if (y < 0 || y >= tabHeight) return -1;
  // Spans lie 9 pixels apart, so even widened by 4 on both sides they cannot overlap.
  const int widen = y < tabHeight / 2 ? 3 : 4;
  for (std::size_t i = 0; i < spans.size(); ++i) {
    if (x >= spans[i].left - widen && x < spans[i].left + spans[i].width + widen) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace cashgate
