/*
 * Paints the pictures of the notification window in code, so no image file is needed for them. The
 * bands share gradientBand, and each call returns a newly painted image.
 */
#include "shell/toast/toast_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace shell {

namespace {

// The colour changes only from top to bottom, so a band can be stretched sideways without visible
// change.
QImage gradientBand(int width, int height, QColor top, QColor bottom) {
  QImage image(width, height, QImage::Format_RGB32);
  QPainter p(&image);
  QLinearGradient fill(0, 0, 0, height);
  fill.setColorAt(0, top);
  fill.setColorAt(1, bottom);
  p.fillRect(image.rect(), fill);
  return image;
}

}  // namespace

QImage ToastTitleStrip() { return gradientBand(64, 16, QColor(150, 212, 255), QColor(80, 160, 230)); }

QImage ToastCloseMark() {
  // The same colours as the title strip, so the mark blends in where it lies on it.
  QImage image = gradientBand(14, 15, QColor(150, 212, 255), QColor(80, 160, 230));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(3.5, 4), QPointF(10.5, 11));
  p.drawLine(QPointF(10.5, 4), QPointF(3.5, 11));
  return image;
}

QImage ToastHeader() { return gradientBand(64, 30, QColor(222, 240, 255), QColor(255, 255, 255)); }

// An envelope with a small bell-coloured seal: a message has come.
QImage ToastMessagePicture() {
  QImage image(108, 91, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF body(22, 30, 64, 42);
  p.setPen(QPen(QColor(60, 120, 190), 2));
  p.setBrush(QColor(235, 244, 255));
  p.drawRoundedRect(body, 3, 3);
  QPainterPath flap;
  flap.moveTo(body.topLeft());
  // The tip of the flap lies at x = 22 + 64 / 2 = 54 and y = 30 + 24 = 54.
  flap.lineTo(body.center().x(), body.top() + 24);
  flap.lineTo(body.topRight());
  p.setBrush(Qt::NoBrush);
  p.drawPath(flap);
  p.setPen(QPen(QColor(200, 120, 0), 1.5));
  p.setBrush(QColor(255, 190, 40));
  p.drawEllipse(QPointF(80, 32), 9, 9);
  return image;
}

}  // namespace shell
