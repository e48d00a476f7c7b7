/*
 * Draws a white box with a border and fills it from the left with as many blocks as litSegments()
 * gives. The setters clamp what they store and ask for a repaint, so a drawn percentage stays
 * within 0 to 100.
 */
#include "cashgate/controls/segmented_bar.h"

#include <QPainter>
#include <algorithm>

#include "platform/gui/system_colours.h"

namespace cashgate {

SegmentedBar::SegmentedBar(QWidget* parent) : QWidget(parent) { resize(100, 18); }

void SegmentedBar::setSegments(int count) {
  segments_ = std::max(1, count);
  update();
}

void SegmentedBar::setPercent(int percent) {
  percent_ = std::clamp(percent, 0, 100);
  update();
}

void SegmentedBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.setPen(platform::toQColor(borderColor));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  // Segments share the inside with a one-pixel gap after each.
  const int inner = width() - 2;
  const QColor lit = platform::toQColor(barColor);
  for (int i = 0; i < litSegments(); ++i) {
    // Multiplying before dividing spreads the leftover pixels: 30 segments over 98 start at 1, 4,
    // 7 and the last ends at 98.
    const int left = 1 + inner * i / segments_, right = 1 + inner * (i + 1) / segments_ - 1;
    painter.fillRect(QRect(left + 1, 2, std::max(1, right - left - 1), height() - 4), lit);
  }
}

}  // namespace cashgate
