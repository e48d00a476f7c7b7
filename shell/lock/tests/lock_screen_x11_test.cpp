// On a virtual X display of its own: while the lock window is open no other
// program can take the keyboard, and once it has gone one can; Caps Lock
// changes through XKB. Skipped where no X server can be started.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QTest>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/gui/modal_run.h"
#include "platform/gui/modifier_keys.h"
#include "shell/lock/lock_screen.h"

namespace shell {
namespace {

// Xvfb on the first free display, ended with the test.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    int ready[2];
    if (::pipe(ready) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(ready[0]);
      const std::string fd = std::to_string(ready[1]);
      ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0", "800x600x24",
               static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(ready[1]);
    // The server writes its display number once it takes connections.
    std::string number;
    pollfd wait{ready[0], POLLIN, 0};
    char c;
    while (pid_ > 0 && ::poll(&wait, 1, 10000) == 1 && ::read(ready[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(ready[0]);
    if (!number.empty()) name_ = ":" + number;
  }
  ~VirtualDisplay() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
  }

  // Empty when no server started.
  const std::string& name() const { return name_; }

 private:
  pid_t pid_ = -1;
  std::string name_;
};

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
  VirtualDisplay display;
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
