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

  // Brings back every window held that is still there and wanted, once. A
  // window shown meanwhile but kept from the screen (Qt::WA_DontShowOnScreen)
  // reaches it now; one not wanted is hidden.
  void BringBack();

  // Shows or hides a window without ending its modal run, as QDialog's own hide would.
  static void setOnScreen(QWidget* window, bool shown);

 private:
  struct THeld {
    QPointer<QWidget> window;
    bool wanted;
  };
  THeld* find(const QWidget* window);

  std::vector<THeld> held_;
  QPointer<QWidget> active_;
  bool broughtBack_ = false;
};

}  // namespace platform
