/*
 * Puts two implementations behind ModifierKeys, one reading the real keyboard and one with latches
 * kept in the program; systemModifierKeys() picks one on its first call and keeps it.
 */
#include "platform/gui/modifier_keys.h"

#include <memory>

#include "platform/gui/keyboard_state.h"
#include "platform/gui/x11_display.h"

namespace platform {

namespace {

// The keyboard's own state, with the program's Shift latch on top.
class KeyboardKeys final : public ModifierKeys {
 public:
  bool shiftDown() override { return shiftLatched_ || shiftHeld().value_or(false); }
  void setShiftLatched(bool down) override { shiftLatched_ = down; }
  bool capsLockOn() override { return platform::capsLockOn().value_or(false); }
  void toggleCapsLock() override { setCapsLock(!capsLockOn()); }

 private:
  bool shiftLatched_ = false;
};

// Where the keyboard cannot be read: what the program latched itself.
class OwnLatches final : public ModifierKeys {
 public:
  bool shiftDown() override { return shift_; }
  void setShiftLatched(bool down) override { shift_ = down; }
  bool capsLockOn() override { return capsLock_; }
  void toggleCapsLock() override { capsLock_ = !capsLock_; }

 private:
  bool shift_ = false, capsLock_ = false;
};

std::unique_ptr<ModifierKeys> openModifierKeys() {
  // This asks whether the state can be read, not whether Caps Lock is on: an optional holding
  // false still picks KeyboardKeys.
  if (platform::capsLockOn()) return std::make_unique<KeyboardKeys>();
  reportX11ServiceMissing("键盘的Shift与Caps Lock状态");
  return std::make_unique<OwnLatches>();
}

}  // namespace

// The application object must exist before the first call: without it no display is found, and
// OwnLatches stays for good.
ModifierKeys& systemModifierKeys() {
  static const std::unique_ptr<ModifierKeys> keys = openModifierKeys();
  return *keys;
}

}  // namespace platform
