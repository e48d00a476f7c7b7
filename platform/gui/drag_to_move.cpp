#include "platform/gui/drag_to_move.h"

#include <QMouseEvent>

namespace platform {

void DragToMove::attach(QWidget* control) { control->installEventFilter(this); }

bool DragToMove::eventFilter(QObject* watched, QEvent* event) {
  auto* control = qobject_cast<QWidget*>(watched);
  if (!control) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* press = static_cast<QMouseEvent*>(event);
      if (press->button() != Qt::LeftButton || (allowed && !allowed())) return false;
      drag_.begin(control, press->globalPosition().toPoint());
      return false;
    }
    case QEvent::MouseMove:
      if (static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton)
        drag_.follow(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
      return false;
    case QEvent::MouseButtonRelease:
      drag_.end();
      return false;
    default:
      return false;
  }
}

}  // namespace platform
