#pragma once
// Where a borderless window is resized: the pointer in its frame, within
// 10 pixels of an edge or a corner, picks one of eight sizing commands.
#include <qnamespace.h>

namespace shell {

struct TEdgeHit {
  int command = 0;  // 61441 to 61448; 0 when the pointer is on no edge
  Qt::CursorShape cursor = Qt::ArrowCursor;
  Qt::Edges edges;
};

constexpr int kEdgeBand = 10;

// (x, y) in a frame of width w and height h; the first matching case wins.
TEdgeHit EdgeHitTest(int x, int y, int w, int h);

}  // namespace shell
