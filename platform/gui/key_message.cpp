#include "platform/gui/key_message.h"

#include <QKeyEvent>

#include "platform/gui/virtual_keys.h"

namespace platform {

namespace {

// X11 gives evdev key codes plus 8; below 0x59 they equal the PC scan codes.
constexpr uint32_t kEvdevOffset = 8, kPlainScanCodes = 0x59;

// Keys whose scan code comes after the extended prefix: their codes by virtual key.
int extendedScanCode(uint16_t vk) {
  switch (vk) {
    case VK_PRIOR: return 0x49;
    case VK_NEXT: return 0x51;
    case VK_END: return 0x4F;
    case VK_HOME: return 0x47;
    case VK_LEFT: return 0x4B;
    case VK_UP: return 0x48;
    case VK_RIGHT: return 0x4D;
    case VK_DOWN: return 0x50;
    case VK_INSERT: return 0x52;
    case VK_DELETE: return 0x53;
    default: return 0;
  }
}

}  // namespace

intptr_t keyDownLParam(const QKeyEvent& event) {
  const bool onKeypad = event.modifiers() & Qt::KeypadModifier;
  const uint16_t vk = virtualKeyFromQt(event.key(), onKeypad);
  int scan = onKeypad ? 0 : extendedScanCode(vk);
  const bool extended = scan != 0;
  const uint32_t native = event.nativeScanCode();
  if (!extended && native > kEvdevOffset && native - kEvdevOffset < kPlainScanCodes)
    scan = static_cast<int>(native - kEvdevOffset);
  intptr_t lParam = 1 | (static_cast<intptr_t>(scan) << 16);
  if (extended) lParam |= intptr_t{1} << 24;
  if (event.modifiers() & Qt::AltModifier) lParam |= intptr_t{1} << 29;
  if (event.isAutoRepeat()) lParam |= intptr_t{1} << 30;
  return lParam;
}

}  // namespace platform
