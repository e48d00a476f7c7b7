/*
 * Draws one title bar glyph per call, in dark grey on a magenta ground, into a new 18 by 18 image
 * without alpha.
 */
#include "controls/title_glyphs.h"

#include <QPainter>

#include "platform/gui/canvas_font.h"

QImage TitleGlyph(TTitleGlyph which) {
  QImage image(18, 18, QImage::Format_RGB32);
  image.fill(QColor(255, 0, 255));
  QPainter p(&image);
  const QColor ink(64, 64, 64);
  p.setPen(QPen(ink, 1));
  p.setBrush(Qt::NoBrush);
  switch (which) {
    case TTitleGlyph::Help: {
      platform::CanvasFont mark;
      mark.name = "Verdana";
      mark.size = 10;
      mark.style = platform::fsBold;
      p.setFont(mark.toQFont());
      p.drawText(QRect(0, 0, 18, 18), Qt::AlignCenter, QStringLiteral("?"));
      break;
    }
    case TTitleGlyph::Minimize:
      p.fillRect(QRect(5, 11, 8, 2), ink);
      break;
    case TTitleGlyph::Maximize:
      p.drawRect(QRect(4, 4, 9, 9));
      // With a 1-pixel pen drawRect covers one pixel more than its rectangle each way, so the bar
      // is 10 wide over a 9-wide outline.
      p.fillRect(QRect(4, 4, 10, 2), ink);
      break;
    case TTitleGlyph::Restore:
      p.drawRect(QRect(6, 3, 8, 7));
      p.fillRect(QRect(6, 3, 9, 2), ink);
      // Clears the part of the rear window that the front one overlaps.
      p.fillRect(QRect(3, 7, 9, 8), QColor(255, 0, 255));
      p.drawRect(QRect(3, 7, 8, 7));
      p.fillRect(QRect(3, 7, 9, 2), ink);
      break;
    case TTitleGlyph::Close:
      p.setPen(QPen(ink, 2));
      p.drawLine(5, 5, 12, 12);
      p.drawLine(12, 5, 5, 12);
      break;
  }
  return image;
}
