/*
 * Paints the status bar's frames in code, each on its own transparent 16 by 16 image. The two
 * public functions return the frames in display order.
 */
#include "shell/main_window/status_pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace shell {

namespace {

QImage blank16() {
  QImage picture(16, 16, QImage::Format_ARGB32_Premultiplied);
  // A new QImage has undefined pixels, so without the fill the background would show garbage.
  picture.fill(Qt::transparent);
  return picture;
}

// A head and shoulders in the given colour.
QImage trader(QColor body) {
  QImage picture = blank16();
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(body.darker(160), 1));
  p.setBrush(body);
  p.drawEllipse(QRectF(5, 1.5, 6, 6));
  QPainterPath shoulders;
  shoulders.moveTo(2, 15);
  // Both control points lie at y = 9, but the curve only rises to 0.25 * 15 + 0.75 * 9 = 10.5, at
  // x = 8.
  shoulders.cubicTo(2, 9, 14, 9, 14, 15);
  shoulders.closeSubpath();
  p.drawPath(shoulders);
  return picture;
}

// An envelope; lit, its flap shines.
QImage envelope(bool lit) {
  QImage picture = blank16();
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(96, 96, 96), 1));
  p.setBrush(lit ? QColor(255, 214, 64) : QColor(236, 236, 236));
  p.drawRect(QRectF(1.5, 3.5, 13, 9));
  p.drawPolyline(QPolygonF({QPointF(1.5, 3.5), QPointF(8, 9), QPointF(14.5, 3.5)}));
  return picture;
}

}  // namespace

std::vector<QImage> TraderPictures() { return {trader(QColor(70, 130, 200)), trader(QColor(110, 175, 240))}; }

// The plain envelope is frame 0 and the lit one frame 1.
std::vector<QImage> MessagePictures() { return {envelope(false), envelope(true)}; }

}  // namespace shell
