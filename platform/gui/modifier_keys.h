#pragma once
// The Shift and Caps Lock state of the keyboard, as an on-screen keyboard
// follows and changes it. A latched Shift belongs to this program alone, as a
// thread's own key state did; Caps Lock is the system's.
namespace platform {

class ModifierKeys {
 public:
  virtual ~ModifierKeys() = default;
  // Shift held on the keyboard or latched by the program.
  virtual bool shiftDown() = 0;
  virtual void setShiftLatched(bool down) = 0;
  // Caps Lock on, or its key held.
  virtual bool capsLockOn() = 0;
  virtual void toggleCapsLock() = 0;
};

// The keyboard's own state through XKB on X11. Elsewhere (offscreen,
// Wayland) the state cannot be read: the program keeps latches of its own,
// which the log says once.
ModifierKeys& systemModifierKeys();

}  // namespace platform
