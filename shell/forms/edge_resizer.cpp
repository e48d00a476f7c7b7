/*
 * Turns mouse events on a frame into a cursor change or a resize. The event filter notes the left
 * press and passes moves to Move, which asks for the state, finds the edge and hands the drag
 * over; a release ends it.
 */
#include "shell/forms/edge_resizer.h"

#include <QMouseEvent>
#include <QWidget>

#include "shell/forms/edge_resize.h"

namespace shell {

TEdgeResizer::TEdgeResizer(QWidget& frame, std::function<TState()> state)
    : QObject(&frame), frame_(frame), state_(std::move(state)) {
  frame.setMouseTracking(true);
  frame.installEventFilter(this);
}

void TEdgeResizer::Move(QPoint at, QPoint global) {
  // A running resize keeps following the pointer, wherever it is and whatever the state says.
  if (drag_.following()) {
    drag_.follow(global);
    return;
  }
  switch (state_()) {
    case TState::Off:
      frame_.setCursor(Qt::ArrowCursor);
      return;
    case TState::Paused:
      return;
    case TState::On:
      break;
  }
  const TEdgeHit hit = EdgeHitTest(at.x(), at.y(), frame_.width(), frame_.height());
  if (!hit.command) return;
  frame_.setCursor(hit.cursor);
  if (!mouseDown_) return;
  // Used up here, so one press starts at most one resize.
  mouseDown_ = false;
  drag_.beginResize(&frame_, global, hit.edges);
}

bool TEdgeResizer::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &frame_) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) mouseDown_ = true;
      break;
    case QEvent::MouseMove: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      Move(mouse->position().toPoint(), mouse->globalPosition().toPoint());
      break;
    }
    case QEvent::MouseButtonRelease:
      mouseDown_ = false;
      drag_.end();
      break;
    default:
      break;
  }
  // Nothing is swallowed: the frame still receives its mouse events.
  return false;
}

}  // namespace shell
