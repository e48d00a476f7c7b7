#pragma once
// Lets the user move a window by pressing on some of its controls, as on a
// title bar.
#include <QObject>
#include <functional>

#include "platform/gui/window_drag.h"

namespace platform {

class DragToMove : public QObject {
 public:
  // Dragging control with the left button moves control's window, from the
  // press on once the pointer has left the press's spot (so a click or a
  // double click stays one). allowed, when given, may refuse a move (checked
  // at each press).
  explicit DragToMove(QObject* parent = nullptr) : QObject(parent) {}
  void attach(QWidget* control);

  std::function<bool()> allowed;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  WindowDrag drag_;
  bool armed_ = false;
  QPoint pressedAt_;
};

}  // namespace platform
