/*
 * Divides a bitmap strip into equal cells and paints one of them colour-keyed onto a canvas.
 */
#include "controls/glyph.h"

#include "platform/gui/system_colours.h"

int NumGlyphsForGlyph(const QImage& glyph, int current) {
  const int w = glyph.width(), h = glyph.height();
  // A zero height must return before the modulo. A 64 by 16 strip gives 4, an 80 by 16 one gives
  // 1.
  if (w == 0 || h == 0 || w % h != 0) return current;
  return w / h < 5 ? w / h : 1;
}

QSize GlyphCellSize(const QImage& glyph, int numGlyphs) {
  if (glyph.isNull() || numGlyphs < 1) return {0, 0};
  return {glyph.width() / numGlyphs, glyph.height()};
}

int GlyphCellFor(bool enabled, int numGlyphs) { return !enabled && numGlyphs >= 2 ? 1 : 0; }

void PaintGlyphCell(platform::Canvas& canvas, const QImage& glyph, int numGlyphs, int cell, platform::TPoint at) {
  const QSize size = GlyphCellSize(glyph, numGlyphs);
  if (size.isEmpty()) return;
  // Cell 0 supplies the key for whichever cell is painted.
  const platform::TColor key = platform::fromQColor(QColor(glyph.pixel(0, glyph.height() - 1)));
  const platform::TRect source{cell * size.width(), 0, (cell + 1) * size.width(), size.height()};
  canvas.drawKeyed({at.x, at.y, at.x + size.width(), at.y + size.height()}, glyph, source, key);
}
