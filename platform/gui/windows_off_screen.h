#pragma once
// Takes every window of the program off the screen and brings them back as
// they stood: in their stacking order, the modal ones over the rest in the
// order of their runs, so that the innermost stands on top, active and
// usable. A modal window keeps its run while it is away.
#include <QPointer>
#include <QWidget>
#include <vector>

namespace platform {

class WindowsOffScreen {
 public:
  // Takes every shown window away now; an open menu or tip closes, as it
  // would at any other click, and has nothing to come back to.
  WindowsOffScreen();
  // Brings them back, unless that was done.
  ~WindowsOffScreen();
  WindowsOffScreen(const WindowsOffScreen&) = delete;
  WindowsOffScreen& operator=(const WindowsOffScreen&) = delete;

  bool holds(const QWidget* window) const;
  // Whether the window comes back; one not held yet is held after the others.
  void setWanted(QWidget* window, bool wanted);
  // A window that is being shown (its Show event) stays off the screen until
  // BringBack, and comes back then.
  void holdBack(QWidget* window);
  // A modal window held back still counts for Qt as modal over all the
  // others, and would block the windows left on the screen. Once its show is
  // over (QEvent::ShowToParent) it is made to block nothing; it is modal again
  // when it comes back.
  void stopBlocking(QWidget* window);
  // Whether stopBlocking is hiding and showing the window now: those events
  // are not the program's.
  bool settling(const QWidget* window) const { return window == settling_; }

  // Brings back every window held that is still there and wanted, once; one
  // held back but no longer wanted is hidden.
  void BringBack();

  // Shows or hides a window without ending its modal run, as QDialog's own hide would.
  static void setOnScreen(QWidget* window, bool shown);

 private:
  struct THeld {
    QPointer<QWidget> window;
    bool wanted;
    bool heldBack = false;
    Qt::WindowModality modality = Qt::NonModal;  // a window held back: its own
  };
  THeld* find(const QWidget* window);

  std::vector<THeld> held_;
  QPointer<QWidget> active_;
  const QWidget* settling_ = nullptr;
  bool broughtBack_ = false;
};

}  // namespace platform
