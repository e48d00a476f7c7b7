/*
 * Turns mouse events of the attached controls into calls on one shared WindowDrag: a left press
 * arms it, a long enough move begins the drag and a release ends it. The filter returns false on
 * every path, so the controls still receive their events.
 */
#include "platform/gui/drag_to_move.h"

#include <QApplication>
#include <QMouseEvent>

namespace platform {

void DragToMove::attach(QWidget* control) { control->installEventFilter(this); }

bool DragToMove::eventFilter(QObject* watched, QEvent* event) {
  auto* control = qobject_cast<QWidget*>(watched);
  if (!control) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* press = static_cast<QMouseEvent*>(event);
      if (press->button() == Qt::LeftButton) {
        armed_ = !allowed || allowed();
        pressedAt_ = press->globalPosition().toPoint();
      }
      return false;
    }
    case QEvent::MouseMove: {
      auto* move = static_cast<QMouseEvent*>(event);
      if (!(move->buttons() & Qt::LeftButton)) return false;
      const QPoint at = move->globalPosition().toPoint();
      // The distance adds both axes: at a threshold of 10, moving by (6, 4) is enough. Disarming
      // makes begin run once per press.
      if (armed_ && (at - pressedAt_).manhattanLength() >= QApplication::startDragDistance()) {
        armed_ = false;
        drag_.begin(control, pressedAt_);
      }
      drag_.follow(at);
      return false;
    }
    case QEvent::MouseButtonRelease:
      armed_ = false;
      drag_.end();
      return false;
    default:
      return false;
  }
}

}  // namespace platform
