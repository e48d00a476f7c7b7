#pragma once
// While the lock screen is open no window of the program may be seen: every
// window on screen goes out of sight, a window that asks to be shown meanwhile
// waits, and at the unlock each comes back as it stood (or as it asked to be).
// The lock window, the windows it owns and the dialogs it opens itself (and
// theirs) are the only ones shown meanwhile: each stands over the window that
// opened it (platform/gui/next_window_over.h), or is its child.
#include <QObject>
#include <QPointer>
#include <QWidget>

#include "platform/gui/windows_off_screen.h"

namespace shell {

class THiddenWindows : public QObject {
 public:
  // Hides every window on screen now.
  THiddenWindows();
  // Shows them again, unless the lock window's end did.
  ~THiddenWindows() override;
  THiddenWindows(const THiddenWindows&) = delete;
  THiddenWindows& operator=(const THiddenWindows&) = delete;

  // The lock window: it and its own are shown; once it goes, the others come back.
  void setLockWindow(QWidget* window) { lockWindow_ = window; }
  // Whether the window comes back after the unlock (an order from the embedding program meanwhile).
  void setShownAfter(QWidget* window, bool shown) { offScreen_.setWanted(window, shown); }

  // The hidden windows of the open lock screen, or nullptr.
  static THiddenWindows* current();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool belongsToLock(const QWidget* window) const;
  // The unlock: every window comes back, a modal run waiting under the lock's
  // included, so that the user can end it.
  void showAgain();

  QPointer<QWidget> lockWindow_;
  platform::WindowsOffScreen offScreen_;
  THiddenWindows* before_;
  bool shownAgain_ = false;
};

}  // namespace shell
