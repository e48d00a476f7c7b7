#include "platform/gui/window_drag.h"

#include <QWindow>

namespace platform {

void WindowDrag::begin(QWidget* control, QPoint globalPos) {
  QWidget* window = control->window();
  if (QWindow* handle = window->windowHandle(); handle && handle->startSystemMove()) return;
  window_ = window;
  startPointer_ = globalPos;
  startWindow_ = window->pos();
}

void WindowDrag::follow(QPoint globalPos) {
  if (window_) window_->move(startWindow_ + (globalPos - startPointer_));
}

}  // namespace platform
