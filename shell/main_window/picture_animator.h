#pragma once
// A small picture that steps through its frames at a fixed pace while it runs.
#include <QImage>
#include <functional>
#include <memory>
#include <vector>

#include "platform/gui/image_box.h"
#include "platform/gui/timer.h"

namespace shell {

class TPictureAnimator : public platform::ImageBox {
  Q_OBJECT
 public:
  TPictureAnimator(std::vector<QImage> frames, int frameMs, QWidget* parent = nullptr);
  ~TPictureAnimator() override;

  bool running() const { return timer_->isActive(); }
  void setRunning(bool on);
  // Shows the frame (wrapping) without changing whether it runs.
  void showFrame(int index);
  int frame() const { return frame_; }

  std::function<void()> OnClick;

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  std::vector<QImage> frames_;
  int frame_ = 0;
  std::unique_ptr<platform::Timer> timer_;
};

}  // namespace shell
