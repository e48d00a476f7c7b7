#include "platform/gui/virtual_keys.h"

#include <gtest/gtest.h>

#include <QKeyEvent>

namespace {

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

TEST(VirtualKeys, ShortCutsCarryTheModifierBits) {
  const QKeyEvent f4(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier);
  EXPECT_EQ(platform::shortCutFromKeyEvent(f4), 115);
  const QKeyEvent ctrlShiftA(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(platform::shortCutFromKeyEvent(ctrlShiftA), 0x41 | platform::scCtrl | platform::scShift);
  const QKeyEvent altDown(QEvent::KeyPress, Qt::Key_Down, Qt::AltModifier);
  EXPECT_EQ(platform::shortCutFromKeyEvent(altDown), 0x28 | platform::scAlt);
  const QKeyEvent unknown(QEvent::KeyPress, Qt::Key_VolumeUp, Qt::ShiftModifier);
  EXPECT_EQ(platform::shortCutFromKeyEvent(unknown), 0);
}

}  // namespace
