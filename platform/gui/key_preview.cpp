#include "platform/gui/key_preview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace platform {

KeyPreview::KeyPreview(QWidget* window, std::function<bool(QKeyEvent&)> handler)
    : QObject(window), window_(window), handler_(std::move(handler)) {
  if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

KeyPreview::~KeyPreview() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !window_) return false;
  // A key travels up from the focused control; it is looked at once, where it starts.
  QWidget* start = QApplication::focusWidget();
  if (!start || start->window() != window_) start = window_;
  if (watched != start) return false;
  return handler_(*static_cast<QKeyEvent*>(event));
}

}  // namespace platform
