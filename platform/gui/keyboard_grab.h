#pragma once
// Holds the whole keyboard for one window: while the grab lasts every key of
// the desktop comes to this program, so the window manager's shortcuts
// (Alt+Tab, the Windows key) do nothing. Keys still reach the program's other
// windows as usual. X11 only; elsewhere it is not available, which the log
// says once.
class QWidget;

namespace platform {

class KeyboardGrab {
 public:
  KeyboardGrab() = default;
  ~KeyboardGrab() { release(); }
  KeyboardGrab(const KeyboardGrab&) = delete;
  KeyboardGrab& operator=(const KeyboardGrab&) = delete;

  // Takes the keyboard for the window, which must be on screen (a window the
  // window manager has not mapped yet cannot take it: try again once it is
  // active). True when the grab is held afterwards.
  bool take(QWidget& window);
  void release();
  bool held() const { return held_; }

 private:
  bool held_ = false;
};

}  // namespace platform
