#pragma once
// The system's virtual-key codes and shortcuts, mapped from Qt keys in one
// table that every keyboard of the program uses.
#include <cstdint>

class QKeyEvent;

namespace platform {

// Virtual-key codes the controls name in their own logic.
enum VirtualKey : uint16_t {
  VK_BACK = 0x08, VK_TAB = 0x09, VK_RETURN = 0x0D, VK_SHIFT = 0x10, VK_CONTROL = 0x11, VK_MENU = 0x12,
  VK_CAPITAL = 0x14, VK_ESCAPE = 0x1B, VK_SPACE = 0x20, VK_PRIOR = 0x21, VK_NEXT = 0x22, VK_END = 0x23,
  VK_HOME = 0x24, VK_LEFT = 0x25, VK_UP = 0x26, VK_RIGHT = 0x27, VK_DOWN = 0x28, VK_INSERT = 0x2D,
  VK_SNAPSHOT = 0x2C, VK_DELETE = 0x2E, VK_LWIN = 0x5B, VK_RWIN = 0x5C, VK_NUMPAD0 = 0x60, VK_F1 = 0x70,
  VK_F4 = 0x73, VK_LSHIFT = 0xA0, VK_RSHIFT = 0xA1, VK_LCONTROL = 0xA2, VK_RCONTROL = 0xA3, VK_LMENU = 0xA4,
  VK_RMENU = 0xA5,
};

// A shortcut: the virtual key in the low byte, modifier bits above it.
using TShortCut = uint16_t;
constexpr TShortCut scShift = 0x2000, scCtrl = 0x4000, scAlt = 0x8000;

// The virtual-key code of a Qt key; keypad keys when onKeypad. 0 when the key has none.
// Shifted symbols of the US layout ("!", "?") give the code of their key.
uint16_t virtualKeyFromQt(int qtKey, bool onKeypad = false);
// The key of the event with its Shift, Ctrl and Alt bits; 0 when the key has no code.
TShortCut shortCutFromKeyEvent(const QKeyEvent& event);
// The code of the event's key with the side told apart for Shift, Ctrl, Alt and
// the Windows keys (VK_LSHIFT ... VK_RMENU, VK_LWIN, VK_RWIN), as a keyboard
// hook sees them. The side comes from the native key when the event has one;
// without it the left key is assumed (AltGr is the right Alt).
uint16_t sidedVirtualKey(const QKeyEvent& event);

}  // namespace platform
