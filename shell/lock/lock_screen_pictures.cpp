/*
 * Paints both pictures with QPainter into a new image on each call and keeps no state between
 * calls. The colours are fixed and only the sizes come from the caller. The background also draws
 * text, so it needs the GUI application to exist.
 */
#include "shell/lock/lock_screen_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "platform/gui/canvas_font.h"

namespace shell {

namespace {

// A padlock, its body's top-left corner at (x, y).
void paintPadlock(QPainter& p, int x, int y) {
  p.setPen(QPen(QColor(0x5A, 0x7F, 0xB0), 3));
  p.setBrush(Qt::NoBrush);
  // Angles count in sixteenths of a degree from three o'clock, so this is the upper half. The
  // arc's centre lies at y - 2, where the two legs below begin.
  p.drawArc(QRect(x + 5, y - 13, 16, 22), 0, 180 * 16);
  p.drawLine(x + 5, y - 2, x + 5, y);
  p.drawLine(x + 21, y - 2, x + 21, y);
  p.setPen(QPen(QColor(0x3F, 0x64, 0x96), 1));
  QLinearGradient body(x, y, x, y + 20);
  body.setColorAt(0, QColor(0x8C, 0xB2, 0xE0));
  body.setColorAt(1, QColor(0x4E, 0x79, 0xB4));
  p.setBrush(body);
  // The half-pixel offset puts the one-pixel outline on pixel centres, which keeps it sharp under
  // antialiasing.
  p.drawRoundedRect(QRectF(x + 0.5, y + 0.5, 26, 20), 3, 3);
  p.setBrush(QColor(0x24, 0x3E, 0x66));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QRect(x + 10, y + 5, 7, 7));
  p.drawRect(QRect(x + 12, y + 10, 3, 6));
}

}  // namespace

QImage LockScreenDesignBackground(int width, int height) {
  QImage picture(width, height, QImage::Format_RGB32);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, height);
  sky.setColorAt(0, QColor(0xF4, 0xF8, 0xFD));
  sky.setColorAt(0.45, QColor(0xDD, 0xE9, 0xF7));
  sky.setColorAt(1, QColor(0xB9, 0xD0, 0xEC));
  // A new QImage holds undefined pixels, so this fill has to cover the whole picture before
  // anything is drawn over it.
  p.fillRect(picture.rect(), sky);
  // A band under the heading.
  p.fillRect(QRect(0, 0, width, 72), QColor(0xFF, 0xFF, 0xFF, 110));
  p.setPen(QColor(0xA9, 0xC4, 0xE6));
  p.drawLine(0, 72, width, 72);
  paintPadlock(p, 40, 30);
  p.setPen(QColor(0x24, 0x4A, 0x7D));
  p.setFont(platform::CanvasFont{"黑体", 16, 0, platform::fsBold}.toQFont());
  p.drawText(QRect(84, 14, width - 100, 32), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("系统已锁定"));
  p.setPen(QColor(0x4A, 0x6A, 0x94));
  p.setFont(platform::CanvasFont{"宋体", 9, 0, 0}.toQFont());
  p.drawText(QRect(84, 48, width - 100, 16), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("请输入登录密码解锁"));
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QColor(0x6A, 0x8F, 0xC0));
  p.setBrush(Qt::NoBrush);
  // A one-pixel outline reaches one pixel beyond the given size, hence the minus one: at width 453
  // the right edge falls on column 452.
  p.drawRect(0, 0, width - 1, height - 1);
  return picture;
}

QImage LockButtonDesignStrip(int width, int height) {
  QImage strip(3 * width, height, QImage::Format_ARGB32_Premultiplied);
  // The corners outside the rounded boxes are never painted and must stay see-through.
  strip.fill(Qt::transparent);
  QPainter p(&strip);
  p.setRenderHint(QPainter::Antialiasing);
  struct Cell {
    QColor top, bottom, frame;
  };
  const Cell cells[] = {
      {QColor(0xFF, 0xFF, 0xFF), QColor(0xDA, 0xE6, 0xF4), QColor(0x7A, 0x9C, 0xC6)},  // normal
      {QColor(0xFF, 0xFF, 0xFF), QColor(0xC8, 0xDD, 0xF7), QColor(0x2F, 0x74, 0xCC)},  // hot
      {QColor(0xC2, 0xD6, 0xEE), QColor(0xE6, 0xEF, 0xFA), QColor(0x2F, 0x74, 0xCC)},  // down
  };
  for (int i = 0; i < 3; ++i) {
    // With cells 65 wide the second box runs from 65.5 to 129.5, so its frame keeps to columns 65
    // to 129 and does not touch the neighbours.
    const QRectF box(i * width + 0.5, 0.5, width - 1, height - 1);
    QLinearGradient fill(0, 0, 0, height);
    fill.setColorAt(0, cells[i].top);
    fill.setColorAt(1, cells[i].bottom);
    p.setBrush(fill);
    p.setPen(cells[i].frame);
    p.drawRoundedRect(box, 3, 3);
  }
  return strip;
}

}  // namespace shell
