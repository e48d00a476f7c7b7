/*
 * Paints a colour-tag caption and fits the control to it. Caption, parent look, wrapping and
 * auto-size changes go through adjustSize, which measures the markup off screen; paintTo measures
 * again to place the text vertically.
 */
#include "controls/html_label.h"

#include "controls/colour_tags.h"

using platform::TRect;

namespace {
constexpr int kUnlimited = 1 << 20;
}

TKxHTMLLabel::TKxHTMLLabel(QWidget* parent) : platform::Control(parent) {
  setParentColor(true);
  adjustSize();
}

void TKxHTMLLabel::setTransparent(bool value) {
  if (value == transparent_) return;
  transparent_ = value;
  update();
}

void TKxHTMLLabel::setAutoSize(bool value) {
  if (value == autoSize_) return;
  autoSize_ = value;
  adjustSize();
}

void TKxHTMLLabel::setWordWrap(bool value) {
  if (value == wordWrap_) return;
  wordWrap_ = value;
  adjustSize();
  update();
}

void TKxHTMLLabel::setLayout(TTextLayout value) {
  if (value == layout_) return;
  layout_ = value;
  update();
}

void TKxHTMLLabel::captionChanged() {
  plainText_ = StripColorTags(caption());
  adjustSize();
  update();
}

void TKxHTMLLabel::parentLookChanged() {
  adjustSize();
  update();
}

void TKxHTMLLabel::adjustSize() {
  if (!autoSize_) return;
  QImage scratch(1, 1, QImage::Format_RGB32);
  platform::Canvas canvas(scratch);
  canvas.font() = textFont();
  // When wrapping, the present width is the limit and only the height follows the text; otherwise
  // the limit is too wide to matter and both sides follow it.
  const platform::TPoint extent =
      MeasureColorTagText(canvas, caption(), {0, 0, wordWrap_ ? width() : kUnlimited, kUnlimited});
  resize(wordWrap_ ? width() : extent.x, extent.y);
}

void TKxHTMLLabel::paintTo(platform::Canvas& canvas) {
  TRect r{0, 0, width(), height()};
  if (!transparent_) canvas.fillRect(r, color());
  canvas.brush().style = platform::BrushStyle::Clear;
  if (layout_ != tlTop) {
    const int offset = height() - MeasureColorTagText(canvas, caption(), r).y;
    // With a height of 40 and text 16 high, offset is 24: bottom layout moves down 24, centre 12.
    r = r.moved(0, layout_ == tlBottom ? offset : offset / 2);
  }
  DrawColorTagText(canvas, caption(), r);
}
