#pragma once
// While the lock screen is open no window of the program may be seen: every
// window on screen goes out of sight, a window that asks to be shown meanwhile
// waits, and after the unlock each comes back as it was (or as it asked to be).
// The lock window, the windows it owns and the windows it opens itself are the
// only ones shown meanwhile.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace shell {

class THiddenWindows : public QObject {
 public:
  // Hides every window on screen now.
  THiddenWindows();
  // Shows again each window still open that was on screen or asked to be.
  ~THiddenWindows() override;
  THiddenWindows(const THiddenWindows&) = delete;
  THiddenWindows& operator=(const THiddenWindows&) = delete;

  // The lock window: it and the windows it owns are shown.
  void setLockWindow(QWidget* window) { lockWindow_ = window; }
  // Whether the window comes back after the unlock (an order from the embedding program meanwhile).
  void setShownAfter(QWidget* window, bool shown);

  // The hidden windows of the open lock screen, or nullptr.
  static THiddenWindows* current();

  // Windows shown for the life of the object belong to the lock window (its
  // message boxes and settings dialog, which have no owner).
  class TLockOwnWindows {
   public:
    TLockOwnWindows();
    ~TLockOwnWindows();
    TLockOwnWindows(const TLockOwnWindows&) = delete;
    TLockOwnWindows& operator=(const TLockOwnWindows&) = delete;

   private:
    bool before_;
  };

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct THidden {
    QPointer<QWidget> window;
    bool shownAfter;
  };
  bool belongsToLock(const QWidget* window) const;
  THidden* find(const QWidget* window);

  QPointer<QWidget> lockWindow_;
  std::vector<THidden> hidden_;
  THiddenWindows* before_;
};

}  // namespace shell
