/*
 * Draws the small pictures a tab set is painted from. Each edge starts as a plain keyed ground, on
 * which a polygon in the tab's colour and then the outline strokes are laid, so later strokes
 * cover earlier ones. The background is a small tile meant to be repeated.
 */
#include "cashgate/controls/red_tab_edges.h"

#include <vector>

#include "platform/gui/canvas.h"

namespace cashgate {
namespace {

using platform::Canvas;
using platform::TPoint;

// Pen and brush share the colour, so the outline belongs to the filled shape.
void polygon(Canvas& canvas, platform::TColor colour, const std::vector<TPoint>& points) {
  canvas.pen().color = colour;
  canvas.brush().color = colour;
  canvas.polygon(points);
}

// Needs at least one point, as the first is read unchecked.
void polyline(Canvas& canvas, platform::TColor colour, const std::vector<TPoint>& points) {
  canvas.pen().color = colour;
  canvas.moveTo(points[0].x, points[0].y);
  for (size_t i = 1; i < points.size(); ++i) canvas.lineTo(points[i].x, points[i].y);
}

}  // namespace

QImage tabEdgeImage(TabEdge edge, int tabHeight, const TabEdgeColours& c) {
  QImage image(kTabEdge, tabHeight, QImage::Format_RGB32);
  Canvas canvas(image);
  canvas.fillRect({0, 0, kTabEdge, tabHeight}, kEdgeGround);
  // The last pixel row: a tab 20 high has rows 0 to 19, so h is 19.
  const int h = tabHeight - 1;
  switch (edge) {
    case edgeSelectedLeft:
      polygon(canvas, c.selected, {{4, 0}, {9, h}, {9, h}, {9, 0}, {4, 0}});
      polyline(canvas, c.line, {{0, 0}, {4, 0}});
      polyline(canvas, c.line, {{4, 1}, {9, h + 1}});
      break;
    case edgeUnselectedLeft:
      polygon(canvas, c.unselected, {{3, 1}, {8, h}, {9, h}, {9, 1}, {3, 1}});
      polyline(canvas, c.line, {{0, 0}, {10, 0}});
      if (c.softTop) {
        polyline(canvas, c.background, {{4, 1}, {10, 1}});
        polyline(canvas, c.line, {{3, 1}, {8, h}, {9, h}});
      } else {
        polyline(canvas, c.line, {{3, 1}, {8, h + 1}});
      }
      break;
    case edgeSelectedRight:
      polygon(canvas, c.selected, {{6, 1}, {2, h}, {0, h}, {0, 0}, {10, 0}});
      if (c.softTop) {
        polyline(canvas, c.line, {{7, 1}, {2, h}, {-1, h}});
      } else {
        polyline(canvas, c.line, {{9, 0}, {7, 0}, {2, h}, {-1, h}});
      }
      break;
    case edgeUnselectedRight:
      polygon(canvas, c.unselected, {{6, 1}, {1, h}, {0, h}, {0, 1}, {6, 1}});
      polyline(canvas, c.line, {{-1, 0}, {10, 0}});
      // This stroke covers x = 7 on row 1, where the slanted line begins, so the slant has to be
      // drawn after it.
      if (c.softTop) polyline(canvas, c.background, {{0, 1}, {8, 1}});
      polyline(canvas, c.line, {{7, 1}, {2, h}, {-1, h}});
      break;
  }
  return image;
}

QImage backgroundPattern(platform::TColor background, bool dither) {
  QImage image(8, 8, QImage::Format_RGB32);
  Canvas canvas(image);
  canvas.fillRect({0, 0, 8, 8}, background);
  if (dither) {
    for (int y = 0; y < 8; ++y) {
      // Row 0 gets x = 0, 2, 4, 6 and row 1 gets 1, 3, 5, 7; as 8 is even, the pattern runs on
      // unbroken from tile to tile.
      for (int x = y % 2; x < 8; x += 2) canvas.setPixel(x, y, platform::clWhite);
    }
  }
  return image;
}

}  // namespace cashgate
