#pragma once
// The running picture of the wait window: a strip of 37 by 20 pictures shown
// one after the other, 50 ms each, from picture 9 on.
#include <QImage>
#include <memory>

#include "platform/gui/control.h"
#include "platform/gui/timer.h"

namespace shell {

class TWaitAnimation : public platform::Control {
  Q_OBJECT
 public:
  static constexpr int kFrameWidth = 37, kFrameHeight = 20, kFrames = 12, kFirstFrame = 9, kFrameMs = 50;

  explicit TWaitAnimation(QWidget* parent = nullptr);
  ~TWaitAnimation() override;

  int frame() const { return frame_; }
  // The next picture; after the last comes the first.
  void advance();
  void play();
  void stop();
  bool playing() const { return timer_->isActive(); }

 protected:
  void paintTo(platform::Canvas& canvas) override;

 private:
  QImage strip_;
  int frame_ = kFirstFrame;
  std::unique_ptr<platform::Timer> timer_;
};

}  // namespace shell
