/*
 * Paints all pictures of the wait animation into one strip when the control is made, then shows
 * one of them at a time. The timer calls advance, which moves frame_ round and repaints, and
 * paintTo copies that part of the strip. advance also works without play, so a caller can step the
 * picture by hand.
 */
#include "shell/wait/wait_animation.h"

#include <QPainter>
#include <cmath>

namespace shell {

namespace {

// Six bars in a wave that runs to the right, once round in twelve pictures.
QImage paintStrip() {
  constexpr int bars = 6, barWidth = 5, gap = 1;
  QImage strip(TWaitAnimation::kFrameWidth * TWaitAnimation::kFrames, TWaitAnimation::kFrameHeight,
               QImage::Format_ARGB32_Premultiplied);
  strip.fill(Qt::transparent);
  QPainter p(&strip);
  for (int frame = 0; frame < TWaitAnimation::kFrames; ++frame) {
    for (int bar = 0; bar < bars; ++bar) {
      // In picture 0 bar 0 has phase 0, lift 1 and height 18; bar 3 has phase -pi, lift 0 and
      // height 6. Two pictures later the crest is at bar 1.
      const double phase = 2 * M_PI * (double(frame) / TWaitAnimation::kFrames - double(bar) / bars);
      const double lift = (std::cos(phase) + 1) / 2;  // 0 .. 1
      const int height = 6 + static_cast<int>(std::lround(lift * 12));
      const QColor colour = QColor(0, 114, 168).lighter(100 + static_cast<int>((1 - lift) * 90));
      const int x = frame * TWaitAnimation::kFrameWidth + 1 + bar * (barWidth + gap);
      p.fillRect(QRect(x, (TWaitAnimation::kFrameHeight - height) / 2, barWidth, height), colour);
    }
  }
  return strip;
}

}  // namespace

TWaitAnimation::TWaitAnimation(QWidget* parent)
    : platform::Control(parent), strip_(paintStrip()), timer_(platform::createTimer()) {
  resize(kFrameWidth, kFrameHeight);
  timer_->setInterval(kFrameMs);
  timer_->setOnTimeout([this] { advance(); });
}

TWaitAnimation::~TWaitAnimation() = default;

void TWaitAnimation::advance() {
  frame_ = (frame_ + 1) % kFrames;
  repaint();
}

void TWaitAnimation::play() { timer_->start(); }

void TWaitAnimation::stop() { timer_->stop(); }

void TWaitAnimation::paintTo(platform::Canvas& canvas) {
  // Picture 9 is copied from x = 333 to 370 of the strip.
  canvas.copyRect({0, 0, kFrameWidth, kFrameHeight}, strip_,
                  {frame_ * kFrameWidth, 0, (frame_ + 1) * kFrameWidth, kFrameHeight});
}

}  // namespace shell
