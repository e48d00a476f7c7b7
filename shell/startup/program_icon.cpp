/*
 * Paints the icon with Qt at three sizes from one description, so each size is drawn sharply
 * instead of being scaled from another.
 */
#include "shell/startup/program_icon.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace shell {

namespace {

QPixmap tile(int size) {
  QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  // All coordinates below are on a 16 by 16 grid, and s is the pixels per grid unit: 1 at size 16,
  // 3 at size 48.
  const qreal s = size / 16.0;
  QLinearGradient blue(0, 0, 0, size);
  blue.setColorAt(0, QColor(58, 128, 214));
  blue.setColorAt(1, QColor(20, 70, 150));
  p.setPen(QPen(QColor(14, 50, 110), s * 0.6));
  p.setBrush(blue);
  p.drawRoundedRect(QRectF(0.5 * s, 0.5 * s, 15 * s, 15 * s), 3 * s, 3 * s);
  // Candlesticks: a red and a green body with their wicks.
  const struct {
    qreal x, wickTop, top, bottom, wickBottom;
    QColor colour;
  } candles[] = {{4.5, 5, 7, 11, 13, QColor(240, 80, 70)}, {8, 3, 4.5, 9, 11, QColor(80, 220, 110)},
                 {11.5, 6, 8, 12, 13.5, QColor(240, 80, 70)}};
  for (const auto& c : candles) {
    p.setPen(QPen(Qt::white, s * 0.7));
    p.drawLine(QPointF(c.x * s, c.wickTop * s), QPointF(c.x * s, c.wickBottom * s));
    p.setPen(Qt::NoPen);
    p.setBrush(c.colour);
    // The body is 2.4 units wide and centred on x. At size 32 (s = 2) the first candle starts at
    // 6.6, 14 and measures 4.8 by 8 pixels. It is drawn after the wick and covers its middle.
    p.drawRect(QRectF((c.x - 1.2) * s, c.top * s, 2.4 * s, (c.bottom - c.top) * s));
  }
  return QPixmap::fromImage(picture);
}

}  // namespace

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {16, 32, 48}) icon.addPixmap(tile(size));
  return icon;
}

}  // namespace shell
