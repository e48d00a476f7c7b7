/*
 * Draws the message dialog's icons with vector shapes instead of loading image files. DialogIcon
 * prepares a transparent image and an antialiasing painter, then hands the painter to the function
 * for the kind. Those functions share the painter's state, so each sets the pen and brush it needs
 * before every shape.
 */
#include "shell/dialogs/dialog_icons.h"

#include <QPainter>
#include <QPainterPath>

namespace shell {

namespace {

constexpr int kSize = 48;

// Leaves its own pen and brush set, so callers must replace both before drawing the sign. The
// circle ends at 2.5 + 43 = 45.5, which leaves room for the outline within 48 pixels.
void disc(QPainter& p, QColor fill) {
  p.setPen(QPen(fill.darker(130), 1.5));
  p.setBrush(fill);
  p.drawEllipse(QRectF(2.5, 2.5, 43, 43));
}

void information(QPainter& p) {
  disc(p, QColor(40, 110, 200));
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(QRectF(20.5, 10, 7, 7));
  p.drawRoundedRect(QRectF(20.5, 20, 7, 18), 2, 2);
}

void success(QPainter& p) {
  disc(p, QColor(40, 160, 60));
  p.setPen(QPen(Qt::white, 5.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygonF({QPointF(13, 25), QPointF(21, 33), QPointF(35, 16)}));
}

void error(QPainter& p) {
  disc(p, QColor(210, 40, 40));
  p.setPen(QPen(Qt::white, 5.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(16, 16), QPointF(32, 32));
  p.drawLine(QPointF(32, 16), QPointF(16, 32));
}

void warning(QPainter& p) {
  p.setPen(QPen(QColor(190, 140, 0), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(QColor(255, 200, 20));
  p.drawPolygon(QPolygonF({QPointF(24, 3), QPointF(45.5, 43), QPointF(2.5, 43)}));
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  p.drawRoundedRect(QRectF(21, 14, 6, 17), 2, 2);
  p.drawEllipse(QRectF(21, 34, 6, 6));
}

void question(QPainter& p) {
  disc(p, QColor(40, 110, 200));
  QPainterPath hook;
  hook.moveTo(17, 19);
  // The hook rises from the left, bends over the top to 31,18 and comes down to 24,30, right above
  // the dot centred at 20.5 + 3.5 = 24.
  hook.cubicTo(17, 9, 31, 9, 31, 18);
  hook.cubicTo(31, 24, 24, 24, 24, 30);
  p.setPen(QPen(Qt::white, 5.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(hook);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(QRectF(20.5, 34, 7, 7));
}

}  // namespace

QImage DialogIcon(platform::DialogKind kind) {
  QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, so it must be cleared before anything is blended onto it.
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  switch (kind) {
    case platform::DialogKind::Info: information(p); break;
    case platform::DialogKind::Success: success(p); break;
    case platform::DialogKind::Error: error(p); break;
    case platform::DialogKind::Warning: warning(p); break;
    case platform::DialogKind::Question: question(p); break;
  }
  return image;
}

}  // namespace shell
