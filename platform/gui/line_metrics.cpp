#include "platform/gui/line_metrics.h"

#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <mutex>

namespace platform {
namespace {

// Tall and deep glyphs of the texts the system shows: Chinese, whose bitmaps
// overshoot, and Latin capitals, descenders and brackets.
const QString kSample = QStringLiteral("|[]()Hgjpqy@自平两不入国");

struct InkRows {
  int top, bottom;
};

// The first and last rows where text drawn by paint has ink.
template <class Paint>
InkRows inkRows(const QFont& font, QSize size, Paint paint) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    paint(painter);
  }
  InkRows rows{size.height(), -1};
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    if (std::any_of(line, line + image.width(), [](QRgb p) { return qGray(p) < 128; })) {
      rows.top = std::min(rows.top, y);
      rows.bottom = std::max(rows.bottom, y);
    }
  }
  return rows;
}

LineMetrics measure(const QFont& font) {
  const QFontMetrics metrics(font);
  const int margin = std::max(1, metrics.height());
  const QSize size(metrics.horizontalAdvance(kSample) + 2 * margin, 3 * margin);
  const int baseline = 2 * margin;
  const InkRows atBaseline =
      inkRows(font, size, [&](QPainter& painter) { painter.drawText(margin, baseline, kSample); });
  const InkRows inRect = inkRows(font, size, [&](QPainter& painter) {
    painter.drawText(QRect(margin, margin, size.width(), size.height()), Qt::AlignLeft | Qt::AlignTop, kSample);
  });
  LineMetrics result;
  if (atBaseline.bottom < 0) {  // a face with no ink for the sample
    result.ascent = result.layoutAscent = metrics.ascent();
    result.descent = metrics.descent();
    return result;
  }
  result.ascent = std::max(metrics.ascent(), baseline - atBaseline.top);
  // Rows the ascent grew by come out of the descent while the glyphs below still fit.
  result.descent =
      std::max(metrics.descent() - (result.ascent - metrics.ascent()), atBaseline.bottom - baseline + 1);
  result.layoutAscent = (inRect.top - margin) + (baseline - atBaseline.top);
  return result;
}

}  // namespace

LineMetrics lineMetrics(const QFont& font) {
  static std::mutex mutex;
  static QHash<QString, LineMetrics> measured;
  const QString key = font.families().join(u',') + font.key();
  {
    std::lock_guard lock(mutex);
    if (const auto found = measured.constFind(key); found != measured.constEnd()) return *found;
  }
  const LineMetrics result = measure(font);
  std::lock_guard lock(mutex);
  measured.insert(key, result);
  return result;
}

}  // namespace platform
