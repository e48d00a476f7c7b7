/*
 * Draws shapes, text, images and gradients into a QImage through one QPainter that stays open for
 * the canvas's life. Lines, rectangles and solid fills end in fillPixels, which overwrites pixels,
 * while text, polygons and plain image draws blend over what is there. Methods that switch the
 * composition mode put SourceOver back, because the others count on finding it. Coordinates are
 * the surface's: the painter's translation maps them to the image, and pixel(), which bypasses the
 * painter, subtracts the origin itself.
 */
#include "platform/gui/canvas.h"

#include <QFontMetrics>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/gui/line_metrics.h"
#include "platform/gui/system_colours.h"

namespace platform {
namespace {

QString qs(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Vertical centring counts only together with dtSingleLine, and dtSingleLine wins over
// dtWordBreak.
int qtTextFlags(unsigned flags) {
  int result = Qt::AlignTop;
  if (flags & dtCenter) result |= Qt::AlignHCenter;
  else if (flags & dtRight) result |= Qt::AlignRight;
  else result |= Qt::AlignLeft;
  if ((flags & dtSingleLine) && (flags & dtVCenter)) result = (result & ~Qt::AlignTop) | Qt::AlignVCenter;
  if (flags & dtSingleLine) result |= Qt::TextSingleLine;
  else if (flags & dtWordBreak) result |= Qt::TextWordWrap;
  if (flags & dtExpandTabs) result |= Qt::TextExpandTabs;
  if (!(flags & dtNoPrefix)) result |= Qt::TextShowMnemonic;
  return result;
}

// Hits both ends exactly; steps must not be zero. The difference is signed, so falling channels
// work: 200 to 100 at step 1 of 3 is 200 - 33 = 167.
uint8_t mix(uint8_t from, uint8_t to, int step, int steps) {
  return static_cast<uint8_t>(from + (static_cast<int>(to) - from) * step / steps);
}

}  // namespace

Canvas::Canvas(QImage& image) : Canvas(image, QPoint(0, 0), image.size()) {}

Canvas::Canvas(QImage& image, QPoint origin, QSize size)
    : image_(image), painter_(&image), origin_(origin), size_(size) {
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setRenderHint(QPainter::TextAntialiasing, false);
  painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
  // Whole pixels only, so every drawing lands on the same pixels as on the whole surface.
  if (!origin.isNull()) painter_.translate(-origin);
}

Canvas::~Canvas() = default;

QFont Canvas::qfont() const { return font_.toQFont(); }

// The clip stays in force for later drawing. Clearing needs Source mode, since blending a
// transparent colour over the old pixels would change nothing.
void Canvas::limitTo(const QRect& area) {
  painter_.setClipRect(area);
  painter_.setCompositionMode(QPainter::CompositionMode_Source);
  painter_.fillRect(area, Qt::transparent);
  painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void Canvas::fillPixels(const QRect& area, TColor color) {
  if (color == clNone || area.isEmpty()) return;
  painter_.setCompositionMode(QPainter::CompositionMode_Source);
  painter_.fillRect(area, toQColor(color));
  painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void Canvas::moveTo(int x, int y) { penPos_ = {x, y}; }

void Canvas::lineTo(int x, int y) {
  const TPoint from = penPos_;
  // The position moves even when the pen draws nothing, so the next lineTo starts from the right
  // place.
  penPos_ = {x, y};
  if (pen_.style == PenStyle::Clear || pen_.color == clNone) return;
  const int w = std::max(1, pen_.width);
  const int off = (w - 1) / 2;
  // Walks the line and leaves out its end point.
  int cx = from.x, cy = from.y;
  const int dx = std::abs(x - cx), dy = -std::abs(y - cy);
  const int sx = cx < x ? 1 : -1, sy = cy < y ? 1 : -1;
  int err = dx + dy;
  // Straight lines become one fill. Subtracting sx drops the end point in both directions: x from
  // 2 to 6 fills columns 2 to 5, from 6 to 2 fills 3 to 6.
  if (from.y == y && from.x != x) {
    const int l = std::min(from.x, x - sx);
    const int r = std::max(from.x, x - sx);
    fillPixels(QRect(l - off, y - off, r - l + w, w), pen_.color);
    return;
  }
  if (from.x == x && from.y != y) {
    const int t = std::min(from.y, y - sy);
    const int b = std::max(from.y, y - sy);
    fillPixels(QRect(x - off, t - off, w, b - t + w), pen_.color);
    return;
  }
  // Bresenham's walk, stamping a square at each point; when both tests pass in one round the step
  // is diagonal. From (0,0) to (3,1) it paints (0,0), (1,0) and (2,1).
  while (cx != x || cy != y) {
    fillPixels(QRect(cx - off, cy - off, w, w), pen_.color);
    const int e2 = 2 * err;
    if (e2 >= dy) { err += dy; cx += sx; }
    if (e2 <= dx) { err += dx; cy += sy; }
  }
}

// Each side leaves out its end point, which another side paints as its start, so the outline
// closes without gaps. The pen position ends at the top left corner.
void Canvas::rectangle(const TRect& rect) {
  if (brush_.style == BrushStyle::Solid) fillRect(rect.shrunk(1));
  moveTo(rect.left, rect.top);
  lineTo(rect.right - 1, rect.top);
  lineTo(rect.right - 1, rect.bottom - 1);
  lineTo(rect.left, rect.bottom - 1);
  lineTo(rect.left, rect.top);
}

void Canvas::fillRect(const TRect& rect) {
  if (brush_.style == BrushStyle::Solid) fillRect(rect, brush_.color);
}

void Canvas::fillRect(const TRect& rect, TColor color) { fillPixels(rect.toQRect(), color); }

void Canvas::polygon(const std::vector<TPoint>& points) {
  if (points.size() < 2) return;
  QPolygon poly;
  for (const auto& p : points) poly << QPoint(p.x, p.y);
  painter_.setPen(pen_.style == PenStyle::Clear || pen_.color == clNone
                      ? QPen(Qt::NoPen)
                      : QPen(toQColor(pen_.color), pen_.width));
  painter_.setBrush(brush_.style == BrushStyle::Clear || brush_.color == clNone
                        ? QBrush(Qt::NoBrush)
                        : QBrush(toQColor(brush_.color)));
  painter_.drawPolygon(poly);
}

TColor Canvas::pixel(int x, int y) const {
  const QPoint at = QPoint(x, y) - origin_;
  if (!std::as_const(image_).rect().contains(at)) return clNone;
  return fromQColor(QColor(std::as_const(image_).pixel(at)));
}

void Canvas::setPixel(int x, int y, TColor color) { fillPixels(QRect(x, y, 1, 1), color); }

int Canvas::textWidth(const std::string& text) {
  return QFontMetrics(qfont()).horizontalAdvance(qs(text));
}

int Canvas::textHeight(const std::string&) { return lineMetrics(qfont()).height(); }

int Canvas::textMetricHeight() { return lineMetrics(qfont()).height(); }

void Canvas::textOut(int x, int y, const std::string& text) {
  const QFont f = qfont();
  const LineMetrics line = lineMetrics(f);
  const QString s = qs(text);
  if (brush_.style == BrushStyle::Solid)
    fillRect(TRect{x, y, x + QFontMetrics(f).horizontalAdvance(s), y + line.height()}, brush_.color);
  painter_.setFont(f);
  painter_.setPen(toQColor(font_.color));
  // QPainter places text by its baseline, so the ascent is added to keep y as the top.
  painter_.drawText(x, y + line.ascent, s);
}

void Canvas::drawText(TRect& rect, const std::string& text, unsigned flags) {
  const QFont f = qfont();
  const QString s = qs(text);
  const int qtFlags = qtTextFlags(flags);
  // Qt lays the lines out by its own ascent; the glyphs move down to where they fit.
  const LineMetrics line = lineMetrics(f);
  // Without word break the box is 1 << 20 wide so that lines do not wrap; alignment is removed
  // because only the extent matters.
  if (flags & dtCalcRect) {
    const QFontMetrics metrics(f);
    const QRect bounds = metrics.boundingRect(
        QRect(rect.left, rect.top, (flags & dtWordBreak) ? std::max(1, rect.width()) : 1 << 20, 1 << 20),
        qtFlags & ~(Qt::AlignHCenter | Qt::AlignRight | Qt::AlignVCenter), s);
    rect.right = rect.left + bounds.width();
    // One Qt line height is swapped for ours and further lines keep Qt's spacing: bounds of 42
    // with a Qt height of 14 and our 12 give 40. Empty text still takes one line.
    rect.bottom = rect.top + (s.isEmpty() ? 0 : bounds.height() - metrics.height()) + line.height();
    return;
  }
  if (brush_.style == BrushStyle::Solid) fillRect(rect);
  painter_.save();
  // Intersecting keeps the limit set by limitTo. Qt's own text clipping is off because the text is
  // laid out in a shifted rectangle, while the cut must follow the unshifted one.
  painter_.setClipRect(rect.toQRect(), Qt::IntersectClip);
  painter_.setFont(f);
  painter_.setPen(toQColor(font_.color));
  painter_.drawText(rect.toQRect().translated(0, line.layoutShift()), qtFlags | Qt::TextDontClip, s);
  painter_.restore();
}

void Canvas::draw(int x, int y, const QImage& source) { painter_.drawImage(x, y, source); }

void Canvas::copyRect(const TRect& dest, const QImage& source, const TRect& sourceRect) {
  if (dest.isEmpty() || sourceRect.isEmpty()) return;
  const QImage piece = source.copy(sourceRect.toQRect())
                           .scaled(dest.width(), dest.height(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
  // Source mode copies transparency too, where stretchDraw lets the canvas show through.
  painter_.setCompositionMode(QPainter::CompositionMode_Source);
  painter_.drawImage(dest.left, dest.top, piece);
  painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void Canvas::stretchDraw(const TRect& dest, const QImage& source) {
  if (dest.isEmpty() || source.isNull()) return;
  painter_.drawImage(dest.left, dest.top,
                     source.scaled(dest.width(), dest.height(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

void Canvas::drawKeyed(const TRect& dest, const QImage& source, const TRect& sourceRect, TColor keyColor) {
  if (dest.isEmpty() || sourceRect.isEmpty()) return;
  // Scaling without smoothing mixes no new colours, so the key still matches exactly afterwards.
  QImage piece = source.copy(sourceRect.toQRect())
                     .scaled(dest.width(), dest.height(), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                     .convertToFormat(QImage::Format_ARGB32);
  const QRgb key = toQColor(keyColor).rgb();
  for (int y = 0; y < piece.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(piece.scanLine(y));
    // Alpha is forced to opaque before the test, so only red, green and blue decide; a match
    // becomes fully transparent and the blend leaves the canvas as it was.
    for (int x = 0; x < piece.width(); ++x)
      if ((line[x] | 0xFF000000u) == key) line[x] = 0;
  }
  painter_.drawImage(dest.left, dest.top, piece);
}

void Canvas::gradient(const TRect& rect, TGradientDirection direction, TColor start, TColor stop) {
  const int w = rect.width(), h = rect.height();
  if (w <= 0 || h <= 0) return;
  const TColor a = resolveColour(start), b = resolveColour(stop);
  // Each pixel takes the colour of its step from start (0) towards stop
  // (steps); the colours are mixed once a step, not once a pixel.
  const auto paint = [&](int steps, auto stepOf) {
    // A single row or column gives zero steps, which would divide by zero in mix; with one step it
    // takes the start colour.
    steps = std::max(1, steps);
    std::vector<QRgb> colours(static_cast<size_t>(steps) + 1);
    for (int at = 0; at <= steps; ++at)
      colours[static_cast<size_t>(at)] = qRgb(mix(redOf(a), redOf(b), at, steps), mix(greenOf(a), greenOf(b), at, steps),
                                              mix(blueOf(a), blueOf(b), at, steps));
    QImage piece(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
      auto* line = reinterpret_cast<QRgb*>(piece.scanLine(y));
      for (int x = 0; x < w; ++x) line[x] = colours[static_cast<size_t>(std::min(stepOf(x, y), steps))];
    }
    draw(rect.left, rect.top, piece);
  };
  // How far from the nearer end along a length.
  const auto fromEnd = [](int at, int length) { return std::min(at, length - 1 - at); };
  // Five rows give a half of 2 and steps 0, 1, 2, 1, 0; six rows also give 2, and both middle rows
  // get the stop colour.
  const int halfW = std::max(1, (w - 1) / 2), halfH = std::max(1, (h - 1) / 2);
  switch (direction) {
    case gdHorizontalEnd: return paint(h - 1, [](int, int y) { return y; });
    case gdHorizontalCenter: return paint(halfH, [&](int, int y) { return fromEnd(y, h); });
    case gdVerticalEnd: return paint(w - 1, [](int x, int) { return x; });
    case gdVerticalCenter: return paint(halfW, [&](int x, int) { return fromEnd(x, w); });
    case gdDiagonalDown: return paint(w - 1 + h - 1, [](int x, int y) { return x + y; });
    case gdDiagonalUp: return paint(w - 1 + h - 1, [&](int x, int y) { return x + h - 1 - y; });
    // Cross-multiplying compares the two fractions without division. For 9 by 5 the halves are 4
    // and 2, so steps is 8: the centre gives min(4*2, 2*4) = 8, the stop colour, and (1,2) gives
    // min(2, 8) = 2.
    case gdSquareBox:
      // The nearer edge, each axis measured against its own half.
      return paint(halfW * halfH,
                   [&](int x, int y) { return std::min(fromEnd(x, w) * halfH, fromEnd(y, h) * halfW); });
  }
}

}  // namespace platform
