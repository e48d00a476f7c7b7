/*
 * Paints the parts of a grid cell with a QPainter and works out where two of them lie. Nothing is
 * kept between calls, and pen, clip and opacity changes sit between save and restore, so the
 * caller gets its painter back as it was. cellTextArea and editButtonRect only measure, which lets
 * a mouse position be tested against what is drawn.
 */
#include "platform/grid/cell_drawing.h"

#include <QFontMetrics>
#include <algorithm>

#include "platform/gui/system_colours.h"

namespace platform {
namespace {

constexpr int kPadding = 2;
constexpr int kBoxSize = 13;

Qt::Alignment qtAlignment(TAlignment alignment) {
  switch (alignment) {
    case TAlignment::taRightJustify:
      return Qt::AlignRight;
    case TAlignment::taCenter:
      return Qt::AlignHCenter;
    case TAlignment::taLeftJustify:
      break;
  }
  return Qt::AlignLeft;
}

// The offsets round down: a 13-pixel box in a 40 by 20 cell at 0, 0 starts at 13, 3.
QRect centredSquare(const QRect& rect, int size) {
  return QRect(rect.left() + (rect.width() - size) / 2, rect.top() + (rect.height() - size) / 2, size, size);
}

}  // namespace

void drawCellText(QPainter& painter, const QRect& rect, const std::string& text, TAlignment alignment,
                  bool ellipsis) {
  if (text.empty()) return;
  const QRect inner = rect.adjusted(kPadding, 0, -kPadding, 0);
  QString shown = QString::fromStdString(text);
  if (ellipsis) shown = painter.fontMetrics().elidedText(shown, Qt::ElideRight, inner.width());
  painter.save();
  // IntersectClip narrows a clip the caller has already set instead of replacing it, so the
  // caller's limits still hold.
  painter.setClipRect(rect, Qt::IntersectClip);
  painter.drawText(inner, static_cast<int>(qtAlignment(alignment) | Qt::AlignVCenter | Qt::TextSingleLine), shown);
  painter.restore();
}

QRect cellTextArea(const QFontMetrics& metrics, const QRect& rect, const std::string& text, TAlignment alignment) {
  const int width = metrics.horizontalAdvance(QString::fromStdString(text)) + 2 * kPadding;
  int left = rect.left();
  // QRect::right() is the last pixel inside, hence the + 1: in a cell 100 wide from 0, text of 30
  // is padded to 34 and starts at 66.
  if (alignment == TAlignment::taRightJustify) left = rect.right() + 1 - width;
  if (alignment == TAlignment::taCenter) left = rect.left() + (rect.width() - width) / 2;
  return QRect(left, rect.top(), width, rect.height());
}

void drawCheckBox(QPainter& painter, const QRect& rect, CheckState state) {
  const QRect box = centredSquare(rect, kBoxSize);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.fillRect(box, state == CheckState::Greyed ? toQColor(clBtnFace) : QColor(Qt::white));
  painter.setPen(toQColor(clBtnShadow));
  // With a one-pixel pen drawRect covers one pixel more than the rectangle's size, so it is shrunk
  // to keep the outline within the box.
  painter.drawRect(box.adjusted(0, 0, -1, -1));
  if (state != CheckState::Unchecked) {
    painter.setPen(QPen(state == CheckState::Greyed ? toQColor(clGrayText) : QColor(Qt::black), 2));
    const int x = box.left(), y = box.top();
    painter.drawLine(x + 3, y + 6, x + 5, y + 9);
    painter.drawLine(x + 5, y + 9, x + 10, y + 3);
  }
  painter.restore();
}

void drawGlyphCheck(QPainter& painter, const QRect& rect, const QImage& glyph, CheckState state) {
  if (glyph.isNull()) {
    drawCheckBox(painter, rect, state);
    return;
  }
  painter.save();
  // Greyed fades just as unchecked does; only the checked state is drawn at full strength.
  if (state != CheckState::Checked) painter.setOpacity(0.3);
  painter.drawImage(rect.left() + (rect.width() - glyph.width()) / 2, rect.top() + (rect.height() - glyph.height()) / 2,
                    glyph);
  painter.restore();
}

void drawButtonFace(QPainter& painter, const QRect& rect, const QImage& glyph) {
  painter.fillRect(rect, toQColor(clBtnFace));
  drawBevel(painter, rect, true);
  if (!glyph.isNull()) {
    painter.drawImage(rect.left() + (rect.width() - glyph.width()) / 2,
                      rect.top() + (rect.height() - glyph.height()) / 2, glyph);
    return;
  }
  painter.save();
  painter.setPen(toQColor(clBtnText));
  painter.drawText(rect, Qt::AlignCenter, QStringLiteral("…"));
  painter.restore();
}

void drawProgress(QPainter& painter, const QRect& rect, int percent) {
  const QRect frame = rect.adjusted(2, 2, -3, -3);
  if (frame.width() < 2 || frame.height() < 2) return;
  painter.save();
  painter.setPen(toQColor(clBtnShadow));
  painter.drawRect(frame);
  // The room inside is one pixel less than frame.width(), since the right outline falls just past
  // the frame. In a cell 100 wide the frame is 95, and 50 percent fills 94 * 50 / 100 = 47 pixels.
  const int filled = (frame.width() - 1) * percent / 100;
  painter.fillRect(QRect(frame.left() + 1, frame.top() + 1, filled, frame.height() - 1), toQColor(clHighlight));
  painter.setPen(toQColor(clWindowText));
  painter.drawText(frame, Qt::AlignCenter, QString::number(percent) + QLatin1Char('%'));
  painter.restore();
}

void drawBevel(QPainter& painter, const QRect& rect, bool raised) {
  const QColor light = toQColor(raised ? clBtnHighlight : clBtnShadow);
  const QColor dark = toQColor(raised ? clBtnShadow : clBtnHighlight);
  painter.save();
  painter.setPen(light);
  // The light lines stop one pixel short, which leaves the top right and bottom left corners to
  // the dark edges.
  painter.drawLine(rect.left(), rect.top(), rect.right() - 1, rect.top());
  painter.drawLine(rect.left(), rect.top(), rect.left(), rect.bottom() - 1);
  painter.setPen(dark);
  painter.drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
  painter.drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
  painter.restore();
}

QRect editButtonRect(const QRect& cell, bool fullWidth) {
  if (fullWidth) return cell.adjusted(0, 0, -1, -1);
  // As with the full-width form, the cell's last pixel column and row stay free: a 100 by 20 cell
  // at 0 gives a button 16 wide, from 83 to 98, and 19 high.
  const int size = std::min(cell.height() - 1, 16);
  return QRect(cell.right() - size, cell.top(), size, cell.height() - 1);
}

}  // namespace platform
