#include "platform/gui/modifier_keys.h"

#include <memory>

#include "platform/gui/x11_display.h"
#include "platform/gui/xkb_modifier_keys.h"

namespace platform {

namespace {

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
  if (xcb_connection_t* connection = x11Connection())
    if (auto xkb = XkbModifierKeys::open(connection)) return xkb;
  reportX11ServiceMissing("键盘的Shift与Caps Lock状态");
  return std::make_unique<OwnLatches>();
}

}  // namespace

ModifierKeys& systemModifierKeys() {
  static const std::unique_ptr<ModifierKeys> keys = openModifierKeys();
  return *keys;
}

}  // namespace platform
