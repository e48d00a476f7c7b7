#pragma once
// The lock screen's hold on the keyboard while it is open: on X11 it takes
// the whole keyboard, so the window manager's shortcuts do nothing, and every
// key that reaches the program passes the lock screen's key filter first.
// Where no grab is possible the filter alone still guards the program's own
// windows.
#include <QObject>
#include <QPointer>

#include "platform/gui/keyboard_grab.h"

class QWidget;

namespace shell {

class TLockKeyHook : public QObject {
 public:
  // Lives as long as the window, a child of it.
  explicit TLockKeyHook(QWidget& window);
  ~TLockKeyHook() override;

  // Takes the keyboard for the window once it is on screen; called again
  // when it is activated, since a window manager may map it later.
  void grabKeyboard();
  void releaseKeyboard() { grab_.release(); }
  bool keyboardHeld() const { return grab_.held(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QWidget> window_;
  platform::KeyboardGrab grab_;
};

}  // namespace shell
