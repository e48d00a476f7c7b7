#pragma once
// Shift and Caps Lock through the XKB extension of an X11 connection: Shift
// as the keyboard holds it, Caps Lock as the system's lock, which a toggle
// changes for every program, as pressing the key would.
#include <memory>

#include "platform/gui/modifier_keys.h"

struct xcb_connection_t;

namespace platform {

class XkbModifierKeys final : public ModifierKeys {
 public:
  // nullptr when the connection's server has no XKB.
  static std::unique_ptr<XkbModifierKeys> open(xcb_connection_t* connection);

  bool shiftDown() override;
  void setShiftLatched(bool down) override { shiftLatched_ = down; }
  bool capsLockOn() override;
  void toggleCapsLock() override;

 private:
  explicit XkbModifierKeys(xcb_connection_t* connection) : connection_(connection) {}
  // The effective modifier mask (held, latched or locked); 0 when the server does not answer.
  unsigned modifiers();

  xcb_connection_t* connection_;
  bool shiftLatched_ = false;
};

}  // namespace platform
