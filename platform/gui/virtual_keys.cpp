/*
 * Translates Qt keys into virtual-key codes through two tables, one for the whole keyboard and one
 * for the keypad keys that have codes of their own. Shortcuts take the translated code and add
 * modifier bits. The sided lookup tries the native X11 keysym first, then the Qt key, and falls
 * back on the same tables for everything that does not come in pairs. The tables are built on
 * first use and are constant afterwards; 0 means "no code" throughout.
 */
#include "platform/gui/virtual_keys.h"

#include <QKeyEvent>
#include <unordered_map>

namespace platform {
namespace {

const std::unordered_map<int, uint16_t>& keyTable() {
  static const std::unordered_map<int, uint16_t> table = [] {
    std::unordered_map<int, uint16_t> t{
        {Qt::Key_Backspace, VK_BACK}, {Qt::Key_Tab, VK_TAB}, {Qt::Key_Backtab, VK_TAB}, {Qt::Key_Clear, 0x0C},
        {Qt::Key_Return, VK_RETURN}, {Qt::Key_Enter, VK_RETURN}, {Qt::Key_Shift, VK_SHIFT},
        {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU}, {Qt::Key_Pause, 0x13},
        {Qt::Key_CapsLock, VK_CAPITAL}, {Qt::Key_Escape, VK_ESCAPE}, {Qt::Key_Space, VK_SPACE},
        {Qt::Key_PageUp, VK_PRIOR}, {Qt::Key_PageDown, VK_NEXT}, {Qt::Key_End, VK_END},
        {Qt::Key_Home, VK_HOME}, {Qt::Key_Left, VK_LEFT}, {Qt::Key_Up, VK_UP},
        {Qt::Key_Right, VK_RIGHT}, {Qt::Key_Down, VK_DOWN}, {Qt::Key_Print, VK_SNAPSHOT},
        {Qt::Key_Insert, VK_INSERT}, {Qt::Key_Delete, VK_DELETE}, {Qt::Key_Help, 0x2F},
        {Qt::Key_Meta, VK_LWIN}, {Qt::Key_Super_L, VK_LWIN}, {Qt::Key_Super_R, VK_RWIN}, {Qt::Key_Menu, 0x5D}, {Qt::Key_NumLock, 0x90},
        {Qt::Key_ScrollLock, 0x91},
        // The punctuation keys of the US layout, shifted or not.
        {Qt::Key_Semicolon, 0xBA}, {Qt::Key_Colon, 0xBA}, {Qt::Key_Equal, 0xBB}, {Qt::Key_Plus, 0xBB},
        {Qt::Key_Comma, 0xBC}, {Qt::Key_Less, 0xBC}, {Qt::Key_Minus, 0xBD}, {Qt::Key_Underscore, 0xBD},
        {Qt::Key_Period, 0xBE}, {Qt::Key_Greater, 0xBE}, {Qt::Key_Slash, 0xBF}, {Qt::Key_Question, 0xBF},
        {Qt::Key_QuoteLeft, 0xC0}, {Qt::Key_AsciiTilde, 0xC0}, {Qt::Key_BracketLeft, 0xDB},
        {Qt::Key_BraceLeft, 0xDB}, {Qt::Key_Backslash, 0xDC}, {Qt::Key_Bar, 0xDC},
        {Qt::Key_BracketRight, 0xDD}, {Qt::Key_BraceRight, 0xDD}, {Qt::Key_Apostrophe, 0xDE},
        {Qt::Key_QuoteDbl, 0xDE},
        // Shifted digits.
        {Qt::Key_ParenRight, '0'}, {Qt::Key_Exclam, '1'}, {Qt::Key_At, '2'}, {Qt::Key_NumberSign, '3'},
        {Qt::Key_Dollar, '4'}, {Qt::Key_Percent, '5'}, {Qt::Key_AsciiCircum, '6'}, {Qt::Key_Ampersand, '7'},
        {Qt::Key_Asterisk, '8'}, {Qt::Key_ParenLeft, '9'},
    };
    // Qt's letter and digit keys have their ASCII values, and so do the virtual-key codes, so the
    // number carries over unchanged: Key_A is 0x41 in both.
    for (int letter = Qt::Key_A; letter <= Qt::Key_Z; ++letter) t[letter] = static_cast<uint16_t>(letter);
    for (int digit = Qt::Key_0; digit <= Qt::Key_9; ++digit) t[digit] = static_cast<uint16_t>(digit);
    // Both sides number the function keys without gaps, so F4 is 0x70 + 3 = 0x73 and F24 is 0x87.
    for (int f = 0; f < 24; ++f) t[Qt::Key_F1 + f] = static_cast<uint16_t>(VK_F1 + f);
    return t;
  }();
  return table;
}

// Holds only the keys whose code differs on the keypad; the rest are left to keyTable.
const std::unordered_map<int, uint16_t>& keypadTable() {
  static const std::unordered_map<int, uint16_t> table = [] {
    std::unordered_map<int, uint16_t> t{{Qt::Key_Asterisk, 0x6A}, {Qt::Key_Plus, 0x6B}, {Qt::Key_Minus, 0x6D},
                                        {Qt::Key_Period, 0x6E}, {Qt::Key_Slash, 0x6F}};
    for (int digit = 0; digit < 10; ++digit) t[Qt::Key_0 + digit] = static_cast<uint16_t>(VK_NUMPAD0 + digit);
    return t;
  }();
  return table;
}

}  // namespace

// A keypad key missing from the keypad table falls through to the general one. That is how the
// keypad's Enter gives VK_RETURN and, with Num Lock off, its Home key gives VK_HOME.
uint16_t virtualKeyFromQt(int qtKey, bool onKeypad) {
  if (onKeypad) {
    const auto& keypad = keypadTable();
    if (auto it = keypad.find(qtKey); it != keypad.end()) return it->second;
  }
  const auto& table = keyTable();
  const auto it = table.find(qtKey);
  return it == table.end() ? 0 : it->second;
}

TShortCut shortCutFromKeyEvent(const QKeyEvent& event) {
  const uint16_t key = virtualKeyFromQt(event.key(), event.modifiers() & Qt::KeypadModifier);
  // Leaves before the modifiers are added, or an unknown key with Shift held would look like a
  // shortcut of its own.
  if (key == 0) return 0;
  // The codes in the tables all fit in the low byte and the modifier bits start at 0x2000, so they
  // never overlap. Shift+1 arrives as Key_Exclam, maps to 0x31 and becomes 0x2031.
  TShortCut shortCut = key;
  if (event.modifiers() & Qt::ShiftModifier) shortCut |= scShift;
  if (event.modifiers() & Qt::ControlModifier) shortCut |= scCtrl;
  if (event.modifiers() & Qt::AltModifier) shortCut |= scAlt;
  return shortCut;
}

uint16_t sidedVirtualKey(const QKeyEvent& event) {
  // X11 keysyms of the keys that come in pairs.
  switch (event.nativeVirtualKey()) {
    case 0xFFE1: return VK_LSHIFT;    // Shift_L
    case 0xFFE2: return VK_RSHIFT;    // Shift_R
    case 0xFFE3: return VK_LCONTROL;  // Control_L
    case 0xFFE4: return VK_RCONTROL;  // Control_R
    // Meta_L and Meta_R count as the Alt keys here; the Windows keys are the Super keysyms below.
    case 0xFFE7:                      // Meta_L
    case 0xFFE9: return VK_LMENU;     // Alt_L
    case 0xFFE8:                      // Meta_R
    case 0xFFEA:                      // Alt_R
    case 0xFE03: return VK_RMENU;     // ISO_Level3_Shift, the AltGr key
    case 0xFFEB: return VK_LWIN;      // Super_L
    case 0xFFEC: return VK_RWIN;      // Super_R
    // Not a paired key, or an event without a native key: the Qt key decides.
    default: break;
  }
  switch (event.key()) {
    case Qt::Key_Shift: return VK_LSHIFT;
    case Qt::Key_Control: return VK_LCONTROL;
    case Qt::Key_Alt: return VK_LMENU;
    // AltGr needs its own case because keyTable has no entry for it and would give 0.
    case Qt::Key_AltGr: return VK_RMENU;
    default: return virtualKeyFromQt(event.key(), event.modifiers() & Qt::KeypadModifier);
  }
}

}  // namespace platform
