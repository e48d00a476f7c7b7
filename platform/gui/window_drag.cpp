/*
 * Drags or resizes a window, leaving the work to the window system where it accepts the request.
 * Otherwise start() records the pointer and the window's place, and each follow() computes the new
 * place from that record until end() clears the window.
 */
#include "platform/gui/window_drag.h"

#include <QWindow>

#include <algorithm>

namespace platform {

void WindowDrag::begin(QWidget* control, QPoint globalPos) {
  QWidget* window = control->window();
  if (QWindow* handle = window->windowHandle(); handle && handle->startSystemMove()) return;
  start(window, globalPos, {});
}

void WindowDrag::beginResize(QWidget* control, QPoint globalPos, Qt::Edges edges) {
  QWidget* window = control->window();
  if (QWindow* handle = window->windowHandle(); handle && handle->startSystemResize(edges)) return;
  start(window, globalPos, edges);
}

void WindowDrag::start(QWidget* window, QPoint globalPos, Qt::Edges edges) {
  window_ = window;
  startPointer_ = globalPos;
  // pos() includes the window frame and geometry() does not; they match what move() and
  // setGeometry() expect in follow().
  startPos_ = window->pos();
  startGeometry_ = window->geometry();
  edges_ = edges;
}

void WindowDrag::follow(QPoint globalPos) {
  if (!window_) return;
  // Measured from the start of the drag, not from the last call, so rounding or clamping cannot
  // add up.
  const QPoint delta = globalPos - startPointer_;
  if (!edges_) {
    window_->move(startPos_ + delta);
    return;
  }
  // The edge that does not move stays put, also when the minimum size stops the other.
  const QSize least = window_->minimumSize();
  QRect r = startGeometry_;
  // QRect's right edge is left + width - 1, hence the 1 in the limits. With left 100, right 299
  // and a minimum width of 150, the left edge stops at 299 + 1 - 150 = 150.
  if (edges_ & Qt::LeftEdge) r.setLeft(std::min(r.left() + delta.x(), r.right() + 1 - least.width()));
  if (edges_ & Qt::RightEdge) r.setRight(std::max(r.right() + delta.x(), r.left() - 1 + least.width()));
  if (edges_ & Qt::TopEdge) r.setTop(std::min(r.top() + delta.y(), r.bottom() + 1 - least.height()));
  if (edges_ & Qt::BottomEdge) r.setBottom(std::max(r.bottom() + delta.y(), r.top() - 1 + least.height()));
  window_->setGeometry(r);
}

}  // namespace platform
