/*
 * Sees the key events of the whole application for as long as the object lives, and separately
 * takes the keyboard grab when the window asks for it.
 */
#include "shell/lock/lock_key_hook.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "platform/gui/virtual_keys.h"
#include "shell/lock/lock_key_filter.h"

namespace shell {

TLockKeyHook::TLockKeyHook(QWidget& window) : QObject(&window), window_(&window) {
  if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

TLockKeyHook::~TLockKeyHook() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

void TLockKeyHook::grabKeyboard() {
  // Does nothing until the window is visible, so callers may ask early and ask again.
  if (window_ && window_->isVisible()) grab_.take(*window_);
}

bool TLockKeyHook::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  // Qt offers a key as ShortcutOverride before its KeyPress, so both are judged; otherwise a
  // shortcut could act on a key the filter withholds.
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride) return false;
  const auto& key = static_cast<const QKeyEvent&>(*event);
  const Qt::KeyboardModifiers modifiers = key.modifiers();
  if (!LockScreenSwallowsKey(platform::sidedVirtualKey(key), modifiers & Qt::ControlModifier,
                             modifiers & Qt::AltModifier))
    return false;
  // Accepting the override keeps a shortcut from firing on the key.
  event->accept();
  return true;
}

}  // namespace shell
