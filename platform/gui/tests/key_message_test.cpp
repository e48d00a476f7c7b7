// The key-down message's LParam for Qt key events, and the hot keys where
// the display offers no grab.
#include <gtest/gtest.h>

#include <QKeyEvent>

#include <string>
#include <vector>

#include "platform/core/problem_report.h"
#include "platform/gui/global_hot_keys.h"
#include "platform/gui/key_message.h"
#include "platform/gui/testing/widget_harness.h"
#include "platform/gui/x11_hot_keys.h"

namespace {

// The low bits hold a repeat count of 1, the scan code starts at bit 16, and bits 24, 29 and 30
// flag an extended key, Alt and a repeat. Alt+Q thus gives 0x20100001. Events built without a
// native code test the fallback: Up still gets 0x48 from its Qt key, while keypad 8 and F12 carry
// no scan code.
TEST(KeyMessage, LParamCarriesScanCodeExtendedFlagAltAndRepeat) {
  struct Case {
    const char* name;
    QKeyEvent event;
    intptr_t lParam;
  };
  // X11 key code 38 is evdev 30, the scan code of A; 24 is Q (16).
  const Case cases[] = {
      {"A from X11", QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, 38, 0x61, 0), 1 | (0x1E << 16)},
      {"Alt+Q", QKeyEvent(QEvent::KeyPress, Qt::Key_Q, Qt::AltModifier, 24, 0x71, 0), 1 | (0x10 << 16) | (1 << 29)},
      {"Up is extended", QKeyEvent(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier), 1 | (0x48 << 16) | (1 << 24)},
      {"keypad 8 is not", QKeyEvent(QEvent::KeyPress, Qt::Key_8, Qt::KeypadModifier), 1},
      {"repeat", QKeyEvent(QEvent::KeyPress, Qt::Key_F12, Qt::NoModifier, QString(), true), 1 | (1 << 30)},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::keyDownLParam(c.event), c.lParam) << c.name;
}

TEST(GlobalHotKeys, VirtualKeysMapToTheirKeySymbols) {
  EXPECT_EQ(platform::keysymFromVirtualKey(123), 0xFFC9u);  // F12
  // Letters arrive as upper-case virtual keys but map to the lower-case symbol; a key without a
  // symbol gives 0.
  EXPECT_EQ(platform::keysymFromVirtualKey('K'), static_cast<uint32_t>('k'));
  EXPECT_EQ(platform::keysymFromVirtualKey('7'), static_cast<uint32_t>('7'));
  EXPECT_EQ(platform::keysymFromVirtualKey(0x65), 0xFFB5u);  // keypad 5
  EXPECT_EQ(platform::keysymFromVirtualKey(0xFF), 0u);
}

TEST(GlobalHotKeys, WithoutAnX11DisplayEveryRegistrationFailsAndIsReportedOnce) {
  platform::testing::ensureGuiApplication();
  std::vector<std::string> reports;
  platform::setProblemReporter([&](const std::string& text) { reports.push_back(text); });
  bool pressed = false;
  EXPECT_FALSE(platform::globalHotKeys().registerHotKey(1, platform::hkControl, 123, [&] { pressed = true; }));
  EXPECT_FALSE(platform::globalHotKeys().registerHotKey(2, platform::hkControl, 'K', [&] { pressed = true; }));
  // Id 1 was never registered, so this must pass quietly: another report would break the
  // comparison below.
  platform::globalHotKeys().unregisterHotKey(1);
  // The reporter holds a reference to the local vector, so it has to be taken out before the test
  // returns.
  platform::setProblemReporter({});
  EXPECT_EQ(reports, std::vector<std::string>{"全局热键不可用: 显示系统 \"offscreen\" 不提供"});
  EXPECT_FALSE(pressed);
}

}  // namespace
