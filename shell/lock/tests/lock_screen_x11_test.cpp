// On a virtual X display of its own: while the lock window is open no other
// program can take the keyboard, and once it has gone one can; Caps Lock
// changes through XKB. Skipped where no X server can be started.
#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <QApplication>
#include <QTest>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/core/tests/virtual_display.h"
#include "platform/gui/modal_run.h"
#include "platform/gui/modifier_keys.h"
#include "shell/lock/lock_screen.h"

namespace shell {
namespace {

// Whether another client of the display could take the keyboard now (it lets go at once).
bool anotherClientCanGrab(xcb_connection_t* other) {
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(other)).data->root;
  xcb_grab_keyboard_reply_t* reply = xcb_grab_keyboard_reply(
      other, xcb_grab_keyboard(other, 0, root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC), nullptr);
  const bool granted = reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
  std::free(reply);
  if (granted) xcb_ungrab_keyboard(other, XCB_CURRENT_TIME);
  xcb_flush(other);
  return granted;
}

TEST(LockScreenOnX11, HoldsTheKeyboardWhileOpenAndLetsGoWhenClosed) {
  platform::testing::VirtualDisplay display;
  if (display.name().empty()) GTEST_SKIP() << "no X server could be started (Xvfb missing or failing)";
  ::setenv("DISPLAY", display.name().c_str(), 1);
  ::setenv("QT_QPA_PLATFORM", "xcb", 1);
  int argc = 1;
  char name[] = "shell_lock_x11_tests";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> other(xcb_connect(display.name().c_str(), nullptr),
                                                                        xcb_disconnect);
  ASSERT_FALSE(xcb_connection_has_error(other.get()));
  ASSERT_TRUE(anotherClientCanGrab(other.get()));

  bool held = false, othersRefused = false;
  platform::ScopedModalRunner runner([&](platform::Form& form) {
    auto& lock = dynamic_cast<TfrmLockScreen&>(form);
    held = QTest::qWaitFor([&] { return lock.keyboardHeld(); }, 5000);
    othersRefused = !anotherClientCanGrab(other.get());
    return platform::mrOk;
  });
  {
    TfrmLockScreen lock;
    platform::runModal(lock);
  }
  EXPECT_TRUE(held);
  EXPECT_TRUE(othersRefused);
  EXPECT_TRUE(anotherClientCanGrab(other.get()));

  platform::ModifierKeys& keys = platform::systemModifierKeys();
  const bool before = keys.capsLockOn();
  keys.toggleCapsLock();
  EXPECT_NE(keys.capsLockOn(), before);
  keys.toggleCapsLock();
  EXPECT_EQ(keys.capsLockOn(), before);
}

}  // namespace
}  // namespace shell
