/*
 * Sorts a pointer position into one of four edges, four corners or none by comparing it with a
 * band along the frame.
 */
#include "shell/forms/edge_resize.h"

namespace shell {

TEdgeHit EdgeHitTest(int x, int y, int w, int h) {
  constexpr int b = kEdgeBand;
  // In a frame 200 wide, x from 0 to 10 counts as left and from 190 as right; at 20 or less both
  // can hold, and left is tested first.
  const bool left = x <= b, right = x >= w - b, top = y <= b, bottom = y >= h - b;
  const bool betweenX = b < x && x < w - b, betweenY = b < y && y < h - b;
  if (left && betweenY) return {61441, Qt::SizeHorCursor, Qt::LeftEdge};
  if (right && betweenY) return {61442, Qt::SizeHorCursor, Qt::RightEdge};
  if (betweenX && top) return {61443, Qt::SizeVerCursor, Qt::TopEdge};
  if (left && top) return {61444, Qt::SizeFDiagCursor, Qt::LeftEdge | Qt::TopEdge};
  if (right && top) return {61445, Qt::SizeBDiagCursor, Qt::RightEdge | Qt::TopEdge};
  if (betweenX && bottom) return {61446, Qt::SizeVerCursor, Qt::BottomEdge};
  if (right && bottom) return {61448, Qt::SizeFDiagCursor, Qt::RightEdge | Qt::BottomEdge};
  if (left && bottom) return {61447, Qt::SizeBDiagCursor, Qt::LeftEdge | Qt::BottomEdge};
  return {};
}

}  // namespace shell
