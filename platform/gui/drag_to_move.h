#pragma once
// Lets the user move a window by pressing on some of its controls, as on a
// title bar.
#include <QObject>
#include <functional>

#include "platform/gui/window_drag.h"

namespace platform {

class DragToMove : public QObject {
 public:
  // A press of the left button on control moves control's window; allowed, when
  // given, may refuse a move (checked at each press).
  explicit DragToMove(QObject* parent = nullptr) : QObject(parent) {}
  void attach(QWidget* control);

  std::function<bool()> allowed;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  WindowDrag drag_;
};

}  // namespace platform
