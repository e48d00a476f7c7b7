/*
 * Draws one picture in one of three ways, with stretching taking precedence over centring; each
 * setter schedules a repaint.
 */
#include "platform/gui/image_box.h"

namespace platform {

ImageBox::ImageBox(QWidget* parent) : Control(parent) { resize(105, 105); }

void ImageBox::setPicture(const QImage& picture) {
  picture_ = picture;
  update();
}

void ImageBox::setStretch(bool on) {
  if (on == stretch_) return;
  stretch_ = on;
  update();
}

void ImageBox::setCenter(bool on) {
  if (on == center_) return;
  center_ = on;
  update();
}

void ImageBox::paintTo(Canvas& canvas) {
  if (picture_.isNull()) return;
  if (stretch_) {
    canvas.stretchDraw({0, 0, width(), height()}, picture_);
  } else if (center_) {
    // A picture 25 wide in a control 105 wide starts at 40; one 125 wide starts at -10, losing
    // both edges equally.
    canvas.draw((width() - picture_.width()) / 2, (height() - picture_.height()) / 2, picture_);
  } else {
    canvas.draw(0, 0, picture_);
  }
}

}  // namespace platform
