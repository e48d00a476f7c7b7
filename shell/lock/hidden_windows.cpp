#include "shell/lock/hidden_windows.h"

#include <QApplication>
#include <QEvent>

namespace shell {

namespace {

THiddenWindows* open = nullptr;  // main thread only, as the windows are
bool lockOwnWindows = false;

// QDialog's own hide would end a modal run (a browse window's): the plain
// widget's keeps the run going, out of sight.
void setOnScreen(QWidget* window, bool shown) { window->QWidget::setVisible(shown); }

}  // namespace

THiddenWindows::THiddenWindows() : before_(open) {
  open = this;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->isVisible()) continue;
    // An open menu or a tip closes as it would on any other click: it has nothing to come back to.
    if (window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip) {
      window->hide();
      continue;
    }
    hidden_.push_back({window, true});
    setOnScreen(window, false);
  }
  qApp->installEventFilter(this);
}

THiddenWindows::~THiddenWindows() {
  qApp->removeEventFilter(this);
  open = before_;
  for (const THidden& entry : hidden_) {
    QWidget* window = entry.window;
    if (!window) continue;
    // A window that asked to be shown meanwhile counts as shown, though it never reached the screen.
    const bool shownMeanwhile = window->testAttribute(Qt::WA_DontShowOnScreen);
    window->setAttribute(Qt::WA_DontShowOnScreen, false);
    if (shownMeanwhile && window->isVisible()) setOnScreen(window, false);
    if (entry.shownAfter) setOnScreen(window, true);
  }
}

THiddenWindows* THiddenWindows::current() { return open; }

void THiddenWindows::setShownAfter(QWidget* window, bool shown) {
  if (THidden* entry = find(window)) {
    entry->shownAfter = shown;
  } else if (shown) {
    hidden_.push_back({window, true});
  }
}

THiddenWindows::THidden* THiddenWindows::find(const QWidget* window) {
  for (THidden& entry : hidden_)
    if (entry.window == window) return &entry;
  return nullptr;
}

bool THiddenWindows::belongsToLock(const QWidget* window) const {
  if (lockOwnWindows) return true;
  for (const QWidget* w = window; w; w = w->parentWidget())
    if (w == lockWindow_) return true;
  return false;
}

bool THiddenWindows::eventFilter(QObject* watched, QEvent* event) {
  if (!watched->isWidgetType()) return false;
  auto* window = static_cast<QWidget*>(watched);
  if (!window->isWindow()) return false;
  if (event->type() == QEvent::Show && !belongsToLock(window)) {
    // Still before the window reaches the screen: it stays off it until the unlock.
    window->setAttribute(Qt::WA_DontShowOnScreen, true);
    setShownAfter(window, true);
  } else if (event->type() == QEvent::Close || event->type() == QEvent::Hide) {
    // Closed or hidden by its own program meanwhile: it stays so.
    if (THidden* entry = find(window)) entry->shownAfter = false;
  }
  return false;
}

THiddenWindows::TLockOwnWindows::TLockOwnWindows() : before_(lockOwnWindows) { lockOwnWindows = true; }

THiddenWindows::TLockOwnWindows::~TLockOwnWindows() { lockOwnWindows = before_; }

}  // namespace shell
