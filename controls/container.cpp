/*
 * The frame is only space: the chosen sides shrink the rectangle children are aligned in, so a
 * change there realigns and repaints, while a new picture just repaints.
 */
#include "controls/container.h"

using platform::TRect;

TKxContainer::TKxContainer(QWidget* parent) : platform::Control(parent) {
  setParentColor(true);
  setParentFont(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  resize(250, 150);
}

void TKxContainer::setFrameSides(TSides value) {
  if (value == frameSides_) return;
  frameSides_ = value;
  realign();
  update();
}

void TKxContainer::setFrameWidth(int value) {
  if (value == frameWidth_) return;
  frameWidth_ = value;
  realign();
  update();
}

void TKxContainer::setPicture(const QImage& picture) {
  picture_ = picture;
  update();
}

// With a width of 10 on all sides, a base rectangle of 0, 0, 250, 150 becomes 10, 10, 240, 140.
TRect TKxContainer::alignClientRect() const {
  TRect rect = platform::Control::alignClientRect();
  if (frameSides_.has(sdLeft)) rect.left += frameWidth_;
  if (frameSides_.has(sdTop)) rect.top += frameWidth_;
  if (frameSides_.has(sdRight)) rect.right -= frameWidth_;
  if (frameSides_.has(sdBottom)) rect.bottom -= frameWidth_;
  return rect;
}

void TKxContainer::paintTo(platform::Canvas& canvas) {
  const TRect client{0, 0, width(), height()};
  // Qt does not erase an opaque widget, so the colour is laid first and shows through a
  // transparent picture.
  canvas.fillRect(client, color());
  if (!picture_.isNull()) canvas.stretchDraw(client, picture_);
  if (OnPaint) OnPaint(canvas);
}
