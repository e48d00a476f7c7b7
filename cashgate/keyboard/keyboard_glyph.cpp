/*
 * Paints the keyboard picture in code; the outline leaves column 0 and the bottom row unpainted,
 * so the bottom-left pixel keeps the magenta fill.
 */
#include "cashgate/keyboard/keyboard_glyph.h"

#include <QPainter>

namespace cashgate {

QImage KeyboardGlyph() {
  QImage glyph(18, 13, QImage::Format_RGB32);
  glyph.fill(qRgb(255, 0, 255));
  QPainter painter(&glyph);
  painter.setPen(QColor(0x30, 0x40, 0x60));
  painter.drawRect(1, 0, 16, 11);
  for (int row = 0; row < 2; ++row)
    for (int key = 0; key < 6; ++key) painter.drawPoint(4 + key * 2 + row, 3 + row * 3);
  painter.drawLine(6, 9, 12, 9);
  return glyph;
}

}  // namespace cashgate
