/*
 * Paints a panel by one of two routes: a plain classic one is left to the base class, a flat or
 * gradient one is composed off-screen and copied in. The chosen border sides feed the drawing, the
 * client area given to aligned children and the strips repainted after a resize, so these must
 * agree on where the lines stand. Setters that move the client area realign as well as repaint.
 */
#include "controls/panel.h"

#include <QEvent>
#include <QResizeEvent>

#include "controls/control_helpers.h"

using platform::Canvas;
using platform::TColor;
using platform::TRect;

TKxCustomPanel::TKxCustomPanel(QWidget* parent) : platform::CustomPanel(parent) {
  setParentColor(true);
  setParentFont(true);
  // Qt no longer clears the background before a paint, so paintTo has to cover the whole panel
  // itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TKxCustomPanel::setBorderColor(TColor value) {
  if (value == borderColor_) return;
  borderColor_ = value;
  update();
}

void TKxCustomPanel::SetBorderSides(TSides value) {
  if (value == borderSides_) return;
  borderSides_ = value;
  // Each border line takes a pixel from the client area, so aligned children have to move.
  realign();
  update();
}

void TKxCustomPanel::setFlated(bool value) {
  flated_ = value;
  if (value) setColor(platform::clWhite);
  update();
}

void TKxCustomPanel::setRoundStyle(TRoundStyle value) {
  if (value == roundStyle_) return;
  roundStyle_ = value;
  // Rounding insets the client area by one more pixel on every side.
  realign();
  update();
}

void TKxCustomPanel::setVisualStyle(TVisualStyle value) {
  if (value == visualStyle_) return;
  visualStyle_ = value;
  update();
}

template <class T>
void TKxCustomPanel::changeGradient(T& field, T value) {
  if (value == field) return;
  field = value;
  update();
  InvalidateTransparentChildren(this);
}

void TKxCustomPanel::setGradientColorStart(TColor value) { changeGradient(gradientStart_, value); }
void TKxCustomPanel::setGradientColorStop(TColor value) { changeGradient(gradientStop_, value); }
void TKxCustomPanel::setGradientDirection(platform::TGradientDirection value) {
  changeGradient(gradientDirection_, value);
}

// With all sides on and a border width of 2, a 100 by 40 panel gives 3, 3, 97, 37: 2 for the width
// and 1 for the line.
void TKxCustomPanel::AdjustBorderRect(TRect& rect, bool includeBorderWidth) const {
  if (includeBorderWidth) rect = rect.shrunk(borderWidth());
  if (borderSides_.has(sdLeft)) ++rect.left;
  if (borderSides_.has(sdTop)) ++rect.top;
  if (borderSides_.has(sdRight)) --rect.right;
  if (borderSides_.has(sdBottom)) --rect.bottom;
}

TRect TKxCustomPanel::alignClientRect() const {
  // Growing by 1 first means only sides with a line lose that pixel again: all four sides give
  // back the base rectangle, and a side without a line gains a pixel.
  TRect rect = platform::CustomPanel::alignClientRect().shrunk(-1);
  AdjustBorderRect(rect, false);
  return roundStyle_ != 0 ? rect.shrunk(1) : rect;
}

void TKxCustomPanel::changeEvent(QEvent* event) {
  platform::CustomPanel::changeEvent(event);
  if (event->type() == QEvent::EnabledChange) update();
}

void TKxCustomPanel::resizeEvent(QResizeEvent* event) {
  platform::CustomPanel::resizeEvent(event);
  update(ResizeRepaintRegion(event->oldSize()));
}

QRegion TKxCustomPanel::ResizeRepaintRegion(QSize before) const {
  // In these two directions the colour changes only from row to row, so a new width leaves the
  // pixels already drawn valid.
  const bool rowsOnly =
      gradientDirection_ == platform::gdHorizontalEnd || gradientDirection_ == platform::gdHorizontalCenter;
  const bool gradientChanged =
      visualStyle_ == vsGradient && (before.height() != height() || (!rowsOnly && before.width() != width()));
  // The size before is invalid on the first resize, when nothing has been drawn yet.
  if (fullRepaint() || !caption().empty() || !before.isValid() || gradientChanged) return QRegion(rect());
  // The borders of the smaller size: growing must clear the old border line, shrinking draws the new one.
  TRect border{0, 0, std::min(before.width(), width()), std::min(before.height(), height())};
  AdjustBorderRect(border, true);
  QRegion strips;
  // Growing from 100 to 120 wide with a right line and no border width gives border.right 99 and a
  // strip from 98 to 119. That takes in the old line at 99, the rounded corner's inner pixel at 98
  // and the new line at 119.
  if (before.width() != width()) strips += QRect(border.right - 1, 0, width() - border.right + 1, height());
  if (before.height() != height()) strips += QRect(0, border.bottom - 1, width(), height() - border.bottom + 1);
  return strips;
}

void TKxCustomPanel::paintTo(Canvas& canvas) {
  if (!flated_ && visualStyle_ != vsGradient) {
    platform::CustomPanel::paintTo(canvas);
    return;
  }
  const TRect r = TRect{0, 0, width(), height()}.shrunk(borderWidth());
  // A border width of 3 on a panel 6 high leaves nothing inside, so there is no buffer to compose.
  if (r.isEmpty()) {
    canvas.fillRect({0, 0, width(), height()}, color());
    return;
  }
  // Off-screen at R.Right × R.Bottom; only R reaches the panel, the border width shows the colour.
  QImage buffer(r.right, r.bottom, QImage::Format_RGB32);
  buffer.fill(Qt::white);
  {
    Canvas off(buffer);
    off.font() = canvas.font();
    if (visualStyle_ == vsGradient)
      off.gradient(r, gradientDirection_, gradientStart_, gradientStop_);
    else
      off.fillRect(r, color());
    // The bevels serve only as a switch here: with both at bvNone neither lines nor corners are
    // drawn.
    if (bevelInner() != platform::TBevelCut::bvNone || bevelOuter() != platform::TBevelCut::bvNone)
      paintBorderAndCorners(off, r);
    TRect whole{0, 0, width(), height()};
    off.brush().style = platform::BrushStyle::Clear;
    const unsigned flags = platform::dtSingleLine | platform::dtVCenter | platform::alignmentFlag(alignment());
    if (!isEnabled()) {
      off.font().color = borderColor_;
      TRect shadow = whole.moved(1, 1);
      off.drawText(shadow, caption(), flags);
    }
    off.drawText(whole, caption(), flags);
  }
  // The fill must come before the copy, which covers all but the ring of the border width.
  canvas.fillRect({0, 0, width(), height()}, color());
  canvas.copyRect(r, buffer, r);
}

void TKxCustomPanel::paintBorderAndCorners(Canvas& canvas, const TRect& r) {
  const TColor border = borderColor_;
  if (borderSides_.has(sdLeft)) canvas.fillRect({r.left, r.top, r.left + 1, r.bottom}, border);
  if (borderSides_.has(sdTop)) canvas.fillRect({r.left, r.top, r.right, r.top + 1}, border);
  if (borderSides_.has(sdRight)) canvas.fillRect({r.right - 1, r.top, r.right, r.bottom}, border);
  if (borderSides_.has(sdBottom)) canvas.fillRect({r.left, r.bottom - 1, r.right, r.bottom}, border);
  // Corners come after the lines because they overwrite the line ends.
  const TColor corner = GetParentColorProp(this, color());
  // One corner: the pixel diagonally inside in the border colour, the three
  // outer pixels in the parent's colour. dx and dy point into the panel.
  const auto round = [&](int x, int y, int dx, int dy) {
    // For the top left corner of an r starting at 0, 0 this colours 1, 1 as border and gives 0, 0,
    // then 0, 1 and 1, 0 the parent's colour.
    canvas.setPixel(x + dx, y + dy, border);
    canvas.setPixel(x, y, corner);
    canvas.setPixel(x, y + dy, corner);
    canvas.setPixel(x + dx, y, corner);
  };
  const int left = r.left, top = r.top, right = r.right - 1, bottom = r.bottom - 1;
  // A corner is rounded only where both of its lines exist: rtTop without sdLeft rounds the top
  // right alone.
  if (roundStyle_ & rtTop) {
    if (borderSides_.has(sdLeft) && borderSides_.has(sdTop)) round(left, top, 1, 1);
    if (borderSides_.has(sdRight) && borderSides_.has(sdTop)) round(right, top, -1, 1);
  }
  if (roundStyle_ & rtBottom) {
    if (borderSides_.has(sdLeft) && borderSides_.has(sdBottom)) round(left, bottom, 1, -1);
    if (borderSides_.has(sdRight) && borderSides_.has(sdBottom)) round(right, bottom, -1, -1);
  }
}
