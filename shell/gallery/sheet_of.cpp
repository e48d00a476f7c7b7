/*
 * Turns widgets into plain RGB images and packs captioned images into a grid whose cells share one
 * size, taken from the widest and the tallest picture, so that pictures of mixed sizes still line
 * up.
 */
#include "shell/gallery/sheet_of.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>

#include "controls/gallery/gallery_support.h"

namespace gallery {

QImage grabbed(QWidget& window) { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }

QImage sheetOf(const std::vector<std::pair<std::string, QImage>>& pictures, int columns) {
  int cellWidth = 0, cellHeight = 0;
  for (const auto& [caption, picture] : pictures) {
    cellWidth = std::max(cellWidth, picture.width() + 16);
    cellHeight = std::max(cellHeight, picture.height() + 30);
  }
  // Rounds up so that a partly filled last row still gets its height: 5 pictures in 2 columns give
  // (5 + 1) / 2 = 3 rows. columns must be at least 1.
  const int rows = (static_cast<int>(pictures.size()) + columns - 1) / columns;
  QImage sheet = blank(columns * cellWidth, rows * cellHeight);
  QPainter p(&sheet);
  QFont font = QApplication::font();
  font.setPixelSize(12);
  p.setFont(font);
  for (size_t i = 0; i < pictures.size(); ++i) {
    const int x = static_cast<int>(i % columns) * cellWidth + 8, y = static_cast<int>(i / columns) * cellHeight + 4;
    p.setPen(Qt::black);
    p.drawText(x, y + 14, QString::fromStdString(pictures[i].first));
    p.drawImage(x, y + 22, pictures[i].second);
  }
  return sheet;
}

}  // namespace gallery
