#pragma once
// The pieces a grid cell is drawn from, shared by the screen and the printer.
#include <QImage>
#include <QPainter>
#include <QRect>
#include <string>

#include "platform/gui/control.h"
#include "platform/grid/cell_text.h"

namespace platform {

// Text on one line, vertically centred, 2 pixels from the sides; cut with
// "…" when it does not fit and ellipsis is on, else clipped.
void drawCellText(QPainter& painter, const QRect& rect, const std::string& text, TAlignment alignment,
                  bool ellipsis);
// Where drawCellText would put the whole text, its padding included, in rect
// (it may reach past rect when the text is wider).
QRect cellTextArea(const QFontMetrics& metrics, const QRect& rect, const std::string& text, TAlignment alignment);
// A 13-pixel box centred in rect.
void drawCheckBox(QPainter& painter, const QRect& rect, CheckState state);
// The glyph centred, faded when unchecked; a plain box when there is no glyph.
void drawGlyphCheck(QPainter& painter, const QRect& rect, const QImage& glyph, CheckState state);
// A raised button face with the glyph centred, or "…" without one.
void drawButtonFace(QPainter& painter, const QRect& rect, const QImage& glyph);
// A framed bar filled to percent, the figure centred over it.
void drawProgress(QPainter& painter, const QRect& rect, int percent);
// One-pixel raised (or sunken) edges inside rect, in the classic colours.
void drawBevel(QPainter& painter, const QRect& rect, bool raised);
// The square of an edit button at the right of a cell, or the whole cell.
QRect editButtonRect(const QRect& cell, bool fullWidth);

}  // namespace platform
