/*
 * Draws finished pictures onto one new sheet. Both functions first work out the sheet's size from
 * the pictures, let gallery::blank make it in the ground colour, and then paint at running
 * offsets, so the size sums and the painting offsets must change together.
 */
#include "cashgate/gallery/window_pictures.h"

#include <QPainter>
#include <algorithm>

#include "controls/gallery/gallery_support.h"
#include "platform/gui/canvas_font.h"

namespace cashgate::sheets {
namespace {

const QRgb kGround = qRgb(200, 208, 218);

}  // namespace

QImage besideEachOther(const std::vector<std::pair<QString, QImage>>& pictures) {
  constexpr int kGap = 16, kTitle = 24;
  // Starting with one gap and adding one per picture leaves a gap at both edges: pictures 100 and
  // 200 wide give 16 + 116 + 216 = 348.
  int width = kGap, height = 0;
  for (const auto& [title, picture] : pictures) {
    width += picture.width() + kGap;
    height = std::max(height, picture.height());
  }
  QImage sheet = gallery::blank(width, height + kTitle + 2 * kGap, kGround);
  QPainter painter(&sheet);
  painter.setFont(platform::CanvasFont{"宋体", 10, platform::clBlack, 0}.toQFont());
  int x = kGap;
  for (const auto& [title, picture] : pictures) {
    painter.fillRect(x, kGap, picture.width(), kTitle, QColor(0x2B, 0x57, 0x97));
    painter.setPen(Qt::white);
    painter.drawText(QRect(x + 8, kGap, picture.width() - 8, kTitle), Qt::AlignVCenter, title);
    painter.drawImage(x, kGap + kTitle, picture);
    x += picture.width() + kGap;
  }
  return sheet;
}

QImage aboveEachOther(const QImage& top, const QImage& bottom) {
  QImage sheet = gallery::blank(std::max(top.width(), bottom.width()), top.height() + bottom.height(), kGround);
  QPainter painter(&sheet);
  painter.drawImage(0, 0, top);
  painter.drawImage(0, top.height(), bottom);
  return sheet;
}

}  // namespace cashgate::sheets
