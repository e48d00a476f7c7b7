#include "shell/lock/hidden_windows.h"

#include <QApplication>
#include <QEvent>
#include <QWindow>

namespace shell {

namespace {

THiddenWindows* open = nullptr;  // main thread only, as the windows are

// The window that stands over: its parent's, or the one it is transient for.
const QWidget* owner(const QWidget* window) {
  if (const QWidget* parent = window->parentWidget()) return parent->window();
  const QWindow* handle = window->windowHandle();
  const QWindow* over = handle ? handle->transientParent() : nullptr;
  if (!over) return nullptr;
  for (const QWidget* candidate : QApplication::topLevelWidgets())
    if (candidate->windowHandle() == over) return candidate;
  return nullptr;
}

}  // namespace

THiddenWindows::THiddenWindows() : before_(open) {
  open = this;
  qApp->installEventFilter(this);
}

THiddenWindows::~THiddenWindows() { showAgain(); }

THiddenWindows* THiddenWindows::current() { return open; }

void THiddenWindows::showAgain() {
  if (shownAgain_) return;
  shownAgain_ = true;
  qApp->removeEventFilter(this);
  open = before_;
  offScreen_.BringBack();
}

bool THiddenWindows::belongsToLock(const QWidget* window) const {
  // Bounded: an owner chain is short, and a loop in it must not hang the lock.
  int steps = 0;
  for (const QWidget* w = window; w && steps < 32; w = owner(w), ++steps)
    if (w == lockWindow_) return true;
  return false;
}

bool THiddenWindows::eventFilter(QObject* watched, QEvent* event) {
  if (!watched->isWidgetType()) return false;
  auto* window = static_cast<QWidget*>(watched);
  if (!window->isWindow()) return false;
  if (window == lockWindow_ && event->type() == QEvent::Hide) {
    showAgain();
  } else if (offScreen_.settling(window)) {
    return false;
  } else if (event->type() == QEvent::Show && !belongsToLock(window)) {
    // Still before the window reaches the screen: it stays off it until the unlock.
    offScreen_.holdBack(window);
  } else if (event->type() == QEvent::ShowToParent) {
    // A modal window waiting for the unlock must not block the lock window.
    offScreen_.stopBlocking(window);
  } else if ((event->type() == QEvent::Close || event->type() == QEvent::Hide) && offScreen_.holds(window)) {
    // Closed or hidden by its own program meanwhile: it stays so.
    offScreen_.setWanted(window, false);
  }
  return false;
}

}  // namespace shell
