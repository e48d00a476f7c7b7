/*
 * Checks the three ways a Qt key becomes a system key code: the plain mapping, the shortcut with
 * modifier bits, and the code that tells left from right. Each test builds its input by hand, so
 * no keyboard or display is involved. The tables hold the edge cases: keypad against main block,
 * shifted symbols, keys without a code, and events that lack a native key.
 */
#include "platform/gui/virtual_keys.h"

#include <gtest/gtest.h>

#include <QKeyEvent>

namespace {

// The same Qt key can give two codes: Key_5 is 0x35 on the main block and 0x65 on the keypad. Keys
// without a code must give 0.
TEST(VirtualKeys, QtKeysMapToTheSystemCodes) {
  struct Case {
    int qtKey;
    bool keypad;
    uint16_t vk;
  };
  const Case cases[] = {
      {Qt::Key_F4, false, 115},        {Qt::Key_F12, false, 0x7B},     {Qt::Key_A, false, 0x41},
      {Qt::Key_Z, false, 0x5A},        {Qt::Key_5, false, 0x35},       {Qt::Key_5, true, 0x65},
      {Qt::Key_Return, false, 0x0D},   {Qt::Key_Enter, true, 0x0D},    {Qt::Key_Delete, false, 0x2E},
      {Qt::Key_Backspace, false, 0x08}, {Qt::Key_Minus, false, 0xBD},  {Qt::Key_Minus, true, 0x6D},
      {Qt::Key_Exclam, false, '1'},    {Qt::Key_Question, false, 0xBF}, {Qt::Key_Escape, false, 0x1B},
      {Qt::Key_Clear, true, 0x0C},     // the keypad's 5 with Num Lock off
      {Qt::Key_unknown, false, 0},     {Qt::Key_VolumeUp, false, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::virtualKeyFromQt(c.qtKey, c.keypad), c.vk) << std::hex << c.qtKey;
}

// The bits are added to the key code: Ctrl+Shift+A is 0x41 + 0x4000 + 0x2000 = 0x6041, and
// Alt+Down is 0x8028.
TEST(VirtualKeys, ShortCutsCarryTheModifierBits) {
  const QKeyEvent f4(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier);
  EXPECT_EQ(platform::shortCutFromKeyEvent(f4), 115);
  const QKeyEvent ctrlShiftA(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(platform::shortCutFromKeyEvent(ctrlShiftA), 0x41 | platform::scCtrl | platform::scShift);
  const QKeyEvent altDown(QEvent::KeyPress, Qt::Key_Down, Qt::AltModifier);
  EXPECT_EQ(platform::shortCutFromKeyEvent(altDown), 0x28 | platform::scAlt);
  // Shift is held, but the key has no code, so the result must be 0 and not the bare Shift bit
  // 0x2000.
  const QKeyEvent unknown(QEvent::KeyPress, Qt::Key_VolumeUp, Qt::ShiftModifier);
  EXPECT_EQ(platform::shortCutFromKeyEvent(unknown), 0);
}

TEST(VirtualKeys, PairedKeysTellTheirSideByTheNativeKey) {
  struct Case {
    int qtKey;
    quint32 keysym;  // 0: a synthesised event without a native key
    uint16_t vk;
  };
  const Case cases[] = {
      {Qt::Key_Alt, 0xFFE9, platform::VK_LMENU},    {Qt::Key_Alt, 0xFFEA, platform::VK_RMENU},
      {Qt::Key_Alt, 0, platform::VK_LMENU},         {Qt::Key_AltGr, 0xFE03, platform::VK_RMENU},
      {Qt::Key_AltGr, 0, platform::VK_RMENU},       {Qt::Key_Meta, 0xFFEB, platform::VK_LWIN},
      {Qt::Key_Meta, 0xFFEC, platform::VK_RWIN},    {Qt::Key_Super_R, 0, platform::VK_RWIN},
      {Qt::Key_Meta, 0, platform::VK_LWIN},         {Qt::Key_Shift, 0xFFE2, platform::VK_RSHIFT},
      {Qt::Key_Control, 0, platform::VK_LCONTROL},  {Qt::Key_Print, 0xFF61, platform::VK_SNAPSHOT},
      {Qt::Key_Tab, 0xFF09, platform::VK_TAB},
  };
  for (const Case& c : cases) {
    // The three numbers after the modifiers are the native scan code, the native virtual key and
    // the native modifiers; only the second one decides the side.
    const QKeyEvent event(QEvent::KeyPress, c.qtKey, Qt::NoModifier, 0, c.keysym, 0);
    EXPECT_EQ(platform::sidedVirtualKey(event), c.vk) << std::hex << c.qtKey << " " << c.keysym;
  }
}

}  // namespace
