/*
 * Filters the events of the whole application object, so it sees them before their receivers.
 * Input that reaches a window clears the idle count, and events of other kinds let the count run;
 * a key press is sent to the modules before that.
 */
#include "shell/main_window/input_hook.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include "platform/gui/key_message.h"
#include "platform/gui/virtual_keys.h"
#include "runtime/contract/message_service.h"
#include "shell/core/message_service.h"
#include "shell/main_window/idle_lock.h"

namespace shell {

TApplicationMessageHook::TApplicationMessageHook(TMessageService& messages, TIdleLock& idleLock)
    : messages_(messages), idleLock_(idleLock) {
  QCoreApplication::instance()->installEventFilter(this);
}

TApplicationMessageHook::~TApplicationMessageHook() { SwitchOff(); }

// Runs twice in a normal close, from FormClose and then from the destructor; on_ turns the second
// call into nothing. The application object may already be gone by then, hence the null test.
void TApplicationMessageHook::SwitchOff() {
  if (!on_) return;
  on_ = false;
  if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

bool TApplicationMessageHook::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
      // Input comes from the window system to a window, then travels on to
      // the widgets inside: only the first stop counts, so each press counts once.
      if (!watched->isWindowType()) break;
      if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const uint16_t vk = platform::virtualKeyFromQt(key->key(), key->modifiers() & Qt::KeypadModifier);
        if (vk != 0) messages_.SendEx(rt::MSG_KEY_FORWARD, vk, platform::keyDownLParam(*key));
      }
      idleLock_.Input();
      break;
    default:
      idleLock_.Activity();
      break;
  }
  // False lets the event travel on to its receiver.
  return false;
}

}  // namespace shell
