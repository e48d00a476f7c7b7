/*
 * Draws frames, focus dots and drop arrows on a Canvas with pen lines, inverted pixels and filled
 * polygons. DrawSideLines is the base that the bevel, box and control-frame routines go through;
 * the rectangle it returns is what DrawBevelLines passes back in for the next ring. Rectangles are
 * half-open, so the last column is right - 1 and the last row bottom - 1. DrawSides puts the
 * caller's pen back and DrawDropArrow the brush, while DrawSideLines leaves its last colour in the
 * pen.
 */
#include "controls/frame_drawing.h"


using platform::Canvas;

TRect DrawSideLines(Canvas& canvas, const TRect& rect, TColor topLeftColor, TColor bottomRightColor, TSides sides) {
  const auto line = [&canvas](TColor color, int x1, int y1, int x2, int y2) {
    // A side in clNone leaves the canvas alone, yet the returned rectangle still shrinks by that
    // side.
    if (color == platform::clNone) return;
    canvas.pen().color = color;
    canvas.moveTo(x1, y1);
    canvas.lineTo(x2, y2);
  };
  TRect inner = rect;
  if (sides.has(sdLeft)) {
    line(topLeftColor, rect.left, rect.top, rect.left, rect.bottom);
    ++inner.left;
  }
  if (sides.has(sdTop)) {
    line(topLeftColor, rect.left, rect.top, rect.right, rect.top);
    ++inner.top;
  }
  if (sides.has(sdRight)) {
    line(bottomRightColor, rect.right - 1, rect.top, rect.right - 1, rect.bottom);
    --inner.right;
  }
  if (sides.has(sdBottom)) {
    line(bottomRightColor, rect.left, rect.bottom - 1, rect.right, rect.bottom - 1);
    --inner.bottom;
  }
  return inner;
}

TRect DrawBevelLines(Canvas& canvas, const TRect& rect, TColor topLeftColor, TColor bottomRightColor, int width,
                     TSides sides) {
  canvas.pen().width = 1;
  TRect inner = rect;
  // With width 2 and all sides, {8, 8, 58, 48} becomes {9, 9, 57, 47}, then {10, 10, 56, 46};
  // width 0 returns rect unchanged.
  for (int ring = 0; ring < width; ++ring)
    inner = DrawSideLines(canvas, inner, topLeftColor, bottomRightColor, sides);
  return inner;
}

TRect DrawBoxSides(Canvas& canvas, const TRect& rect, TColor color, TSides sides) {
  return DrawSideLines(canvas, rect, color, color, sides);
}

TRect DrawBoxOutline(Canvas& canvas, const TRect& rect, TColor color) {
  return DrawBoxSides(canvas, rect, color, TSides::all());
}

void DrawControlFrame(Canvas& canvas, int width, int height, TColor eraseColor, TColor frameColor, TSides sides,
                      bool transparent) {
  const TRect outer{0, 0, width, height};
  // The erase comes first, or it would wipe out the frame lines, which lie in the outer ring.
  if (!transparent) DrawBevelLines(canvas, outer, eraseColor, eraseColor, 2, TSides::all());
  DrawSideLines(canvas, outer, frameColor, frameColor, sides);
}

TRect DrawFocusDots(Canvas& canvas, const TRect& rect) {
  const auto invert = [&canvas](int x, int y) {
    const TColor under = canvas.pixel(x, y);
    if (under != platform::clNone) canvas.setPixel(x, y, under ^ 0xFFFFFFu);
  };
  // Starting one pixel in spares the corners: from 188 to 238 the dots fall on x = 189, 191 and so
  // on to 235.
  for (int x = rect.left + 1; x < rect.right - 1; x += 2) {
    invert(x, rect.top);
    invert(x, rect.bottom - 1);
  }
  for (int y = rect.top + 1; y < rect.bottom - 1; y += 2) {
    invert(rect.left, y);
    invert(rect.right - 1, y);
  }
  return rect.shrunk(1);
}

void DrawDropArrow(Canvas& canvas, const TRect& rect, int style, bool pressed, bool enabled) {
  int cx = rect.left + rect.width() / 2;
  int cy = rect.top + rect.height() / 2;
  // An even height has two middle rows and the upper one is taken: with top 8 and height 16, cy
  // goes from 16 to 15, then to 17 for the tip of the triangle.
  if (rect.height() % 2 == 0) --cy;
  cy += style == 1 ? 4 : 2;
  if (pressed) {
    ++cx;
    ++cy;
  }
  const TColor oldBrush = canvas.brush().color;
  const auto oldBrushStyle = canvas.brush().style;
  canvas.brush().style = platform::BrushStyle::Solid;
  // Without visual themes there is no drop-down glyph colour to sample; the
  // chevron takes the 3-D dark shadow, the fallback for a sample that would
  // vanish on the window background.
  canvas.brush().color = !enabled ? platform::clBtnShadow : style == 1 ? platform::cl3DDkShadow : platform::clBlack;
  canvas.pen().style = platform::PenStyle::Clear;
  if (style == 1)
    canvas.polygon({{cx, cy}, {cx - 4, cy - 5}, {cx - 3, cy - 7}, {cx, cy - 3}, {cx + 3, cy - 7}, {cx + 5, cy - 5}});
  else
    canvas.polygon({{cx, cy}, {cx - 3, cy - 4}, {cx + 4, cy - 4}});
  canvas.pen().style = platform::PenStyle::Solid;
  canvas.brush().color = oldBrush;
  canvas.brush().style = oldBrushStyle;
}

void DrawSides(Canvas& canvas, const TRect& rect, TColor color, TSides sides, int lineWidth) {
  if (color == platform::clNone) return;
  const platform::Pen saved = canvas.pen();
  canvas.pen() = {color, 1, platform::PenStyle::Solid};
  const auto line = [&canvas](int x1, int y1, int x2, int y2) {
    canvas.moveTo(x1, y1);
    canvas.lineTo(x2, y2);
  };
  // Lines keep the full length of rect as i grows, unlike the shrinking rings of DrawBevelLines:
  // on {0, 0, 10, 10} with lineWidth 2 the right side is x = 9 and x = 8.
  for (int i = 0; i < lineWidth; ++i) {
    if (sides.has(sdLeft)) line(rect.left + i, rect.top, rect.left + i, rect.bottom);
    if (sides.has(sdTop)) line(rect.left, rect.top + i, rect.right, rect.top + i);
    if (sides.has(sdRight)) line(rect.right - 1 - i, rect.top, rect.right - 1 - i, rect.bottom);
    if (sides.has(sdBottom)) line(rect.left, rect.bottom - 1 - i, rect.right, rect.bottom - 1 - i);
  }
  canvas.pen() = saved;
}
