#pragma once
// Moving a window by dragging one of its controls: the desktop's own move
// when the window system offers one, else the window follows the pointer.
#include <QPoint>
#include <QPointer>
#include <QWidget>

namespace platform {

class WindowDrag {
 public:
  // Starts moving control's window from the pointer's global position.
  void begin(QWidget* control, QPoint globalPos);
  // Follows the pointer; does nothing when no hand-made drag runs.
  void follow(QPoint globalPos);
  void end() { window_ = nullptr; }

 private:
  QPointer<QWidget> window_;
  QPoint startPointer_, startWindow_;
};

}  // namespace platform
