// Where the frame of a borderless window resizes it: bands of 10 pixels.
#include <gtest/gtest.h>

#include "shell/forms/edge_resize.h"

namespace shell {
namespace {

TEST(EdgeHitTestTest, BandsCornersAndTheirBorders) {
  constexpr int w = 300, h = 200;
  const struct {
    int x, y, command;
    Qt::CursorShape cursor;
  } cases[] = {
      {5, 100, 61441, Qt::SizeHorCursor},      // left, mid-height
      {10, 100, 61441, Qt::SizeHorCursor},     // on the band's inner border
      {11, 100, 0, Qt::ArrowCursor},           // one past it
      {10, 11, 61441, Qt::SizeHorCursor},      // just below the corner
      {290, 100, 61442, Qt::SizeHorCursor},    // right
      {289, 100, 0, Qt::ArrowCursor},
      {150, 10, 61443, Qt::SizeVerCursor},     // top
      {150, 11, 0, Qt::ArrowCursor},
      {10, 10, 61444, Qt::SizeFDiagCursor},    // top-left
      {11, 10, 61443, Qt::SizeVerCursor},      // beside the corner: top
      {0, 0, 61444, Qt::SizeFDiagCursor},
      {295, 5, 61445, Qt::SizeBDiagCursor},    // top-right
      {150, 190, 61446, Qt::SizeVerCursor},    // bottom
      {150, 189, 0, Qt::ArrowCursor},
      {295, 195, 61448, Qt::SizeFDiagCursor},  // bottom-right
      {3, 197, 61447, Qt::SizeBDiagCursor},    // bottom-left
      {10, 190, 61447, Qt::SizeBDiagCursor},
  };
  for (const auto& c : cases) {
    const TEdgeHit hit = EdgeHitTest(c.x, c.y, w, h);
    EXPECT_EQ(hit.command, c.command) << c.x << "," << c.y;
    EXPECT_EQ(hit.cursor, c.cursor) << c.x << "," << c.y;
  }
  EXPECT_EQ(EdgeHitTest(5, 100, w, h).edges, Qt::LeftEdge);
  EXPECT_EQ(EdgeHitTest(295, 195, w, h).edges, Qt::RightEdge | Qt::BottomEdge);
  EXPECT_EQ(EdgeHitTest(0, 199, w, h).edges, Qt::LeftEdge | Qt::BottomEdge);
}

}  // namespace
}  // namespace shell
