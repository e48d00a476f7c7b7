/*
 * Paints button glyphs with plain QPainter shapes and keeps each one for later requests.
 * ButtonKindGlyph looks in its cache and calls paintGlyph on a miss, which picks the canvas size,
 * fills it with the key colour and hands the painter to the kind's drawing function. The returned
 * reference points into the static cache, so callers share one image per kind.
 */
#include "controls/button_edit_glyphs.h"

#include <QPainter>
#include <array>

namespace {

// The colour left out when a glyph is painted.
const QColor kTransparent(255, 0, 255);

// RGB32 stores no alpha, so the background is marked by colour. Drawing functions must leave the
// bottom-left pixel untouched, as it tells which colour is transparent.
QImage canvasOf(int size) {
  QImage image(size, size, QImage::Format_RGB32);
  image.fill(kTransparent);
  return image;
}

void drawLookup(QPainter& p) {
  for (int x : {3, 7, 11}) p.fillRect(x, 10, 2, 2, Qt::black);
}

void drawDropDown(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  p.drawPolygon(QPolygon({QPoint(3, 5), QPoint(10, 5), QPoint(6, 9)}));
}

void drawCalendar(QPainter& p) {
  p.fillRect(1, 2, 12, 11, Qt::white);
  p.fillRect(1, 2, 12, 3, QColor(200, 40, 40));
  p.setPen(QColor(90, 90, 90));
  // A one-pixel pen makes drawRect cover one pixel more each way, so 11 by 10 outlines the 12 by
  // 11 area filled above.
  p.drawRect(1, 2, 11, 10);
  for (int y : {7, 10})
    for (int x : {3, 6, 9}) p.fillRect(x, y, 2, 2, QColor(60, 60, 60));
}

void drawAccept(QPainter& p) {
  p.setPen(QPen(QColor(0, 140, 0), 2));
  p.drawPolyline(QPolygon({QPoint(3, 8), QPoint(6, 11), QPoint(12, 4)}));
}

void drawReject(QPainter& p) {
  p.setPen(QPen(QColor(200, 0, 0), 2));
  p.drawLine(4, 4, 11, 11);
  p.drawLine(11, 4, 4, 11);
}

void drawFolder(QPainter& p) {
  p.setPen(QColor(150, 110, 0));
  p.setBrush(QColor(240, 200, 80));
  p.drawPolygon(QPolygon({QPoint(1, 4), QPoint(6, 4), QPoint(7, 5), QPoint(14, 5), QPoint(14, 13), QPoint(1, 13)}));
  p.drawLine(1, 7, 14, 7);
}

// x and y are the lens's top-left corner; the handle runs on to x + 9, y + 9, so from (5, 4) it
// ends at (14, 13), within 16 pixels.
void drawMagnifier(QPainter& p, int x, int y) {
  p.setPen(QPen(QColor(40, 40, 40), 1));
  p.setBrush(QColor(200, 230, 255));
  p.drawEllipse(x, y, 6, 6);
  p.setPen(QPen(QColor(40, 40, 40), 2));
  p.drawLine(x + 6, y + 6, x + 9, y + 9);
}

void drawFind(QPainter& p) { drawMagnifier(p, 3, 2); }

void drawSearch(QPainter& p) {
  p.fillRect(1, 1, 9, 12, Qt::white);
  p.setPen(QColor(110, 110, 110));
  p.drawRect(1, 1, 8, 11);
  for (int y : {4, 6, 8}) p.drawLine(3, y, 7, y);
  // Drawn last so that the lens covers the page and its lines.
  drawMagnifier(p, 5, 4);
}

void drawCalc(QPainter& p) {
  p.fillRect(3, 1, 10, 14, QColor(120, 120, 130));
  p.fillRect(4, 2, 8, 3, QColor(200, 230, 200));
  for (int y : {7, 10, 13 - 1})
    for (int x : {4, 7, 10}) p.fillRect(x, y, 2, 2, Qt::white);
}

QImage paintGlyph(TButtonKind kind) {
  const int size = kind == bkDropDown || kind == bkCalendar ? 14 : 16;
  QImage image = canvasOf(size);
  // Antialiasing stays at its default, off: blended edges would mix in the key colour and no
  // longer match it.
  QPainter painter(&image);
  switch (kind) {
    case bkLookup: drawLookup(painter); break;
    case bkDropDown: drawDropDown(painter); break;
    case bkCalendar: drawCalendar(painter); break;
    case bkAccept: drawAccept(painter); break;
    case bkReject: drawReject(painter); break;
    case bkFolder: drawFolder(painter); break;
    case bkFind: drawFind(painter); break;
    case bkSearch: drawSearch(painter); break;
    case bkCalc: drawCalc(painter); break;
    case bkCustom: return QImage();
  }
  return image;
}

}  // namespace

// The kind is used as an array index, and bkCalc sizes both arrays, so it has to remain the last
// enumerator.
const QImage& ButtonKindGlyph(TButtonKind kind) {
  static std::array<QImage, bkCalc + 1> cache;
  // A flag of its own, because the empty image of bkCustom looks the same as an entry not yet
  // drawn.
  static std::array<bool, bkCalc + 1> drawn{};
  if (!drawn[kind]) {
    cache[kind] = paintGlyph(kind);
    drawn[kind] = true;
  }
  return cache[kind];
}
