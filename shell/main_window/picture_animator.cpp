/*
 * Steps through the pictures by a timer whose tick asks showFrame for the next index; stopping the
 * timer leaves the current picture standing.
 */
#include "shell/main_window/picture_animator.h"

#include <QMouseEvent>

namespace shell {

TPictureAnimator::TPictureAnimator(std::vector<QImage> frames, int frameMs, QWidget* parent)
    : platform::ImageBox(parent), frames_(std::move(frames)), timer_(platform::createTimer()) {
  resize(16, 16);
  setCenter(true);
  timer_->setInterval(frameMs);
  timer_->setOnTimeout([this] { showFrame(frame_ + 1); });
  showFrame(0);
}

TPictureAnimator::~TPictureAnimator() = default;

void TPictureAnimator::setRunning(bool on) {
  if (on) timer_->start();
  else timer_->stop();
}

void TPictureAnimator::showFrame(int index) {
  if (frames_.empty()) return;
  // Wraps past the end: with 4 frames, index 4 shows frame 0. The index must not be negative.
  frame_ = index % static_cast<int>(frames_.size());
  setPicture(frames_[static_cast<size_t>(frame_)]);
}

void TPictureAnimator::mouseReleaseEvent(QMouseEvent* event) {
  // A release outside the picture does not count as a click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && OnClick) OnClick();
}

}  // namespace shell
