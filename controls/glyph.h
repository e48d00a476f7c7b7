#pragma once
// Glyph strips shared by both button families: a bitmap holding up to four
// cells side by side, painted with its bottom-left pixel as the transparent colour.
#include <QImage>
#include <QSize>

#include "platform/gui/canvas.h"

// NumGlyphs after a new glyph: width div height when the width is a multiple
// of the height (1 when that is 5 or more); otherwise, or for a glyph without
// width or height, the current value.
int NumGlyphsForGlyph(const QImage& glyph, int current);
// One cell: the glyph's width div numGlyphs by its height.
QSize GlyphCellSize(const QImage& glyph, int numGlyphs);
// Cell 1 (the disabled look) when disabled and there are two or more cells, else cell 0.
int GlyphCellFor(bool enabled, int numGlyphs);
void PaintGlyphCell(platform::Canvas& canvas, const QImage& glyph, int numGlyphs, int cell, platform::TPoint at);
