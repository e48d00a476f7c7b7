// On a virtual X display of its own, with no window manager and no tray: the
// hot key Ctrl+F12, pressed through the X test extension (xdotool), takes the
// main window off the screen and brings it back. Skipped where no X server
// can be started.
#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <QApplication>
#include <QProcess>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>

#include "platform/core/tests/virtual_display.h"
#include "shell/main_window/tests/main_window_fixture.h"
#include "shell/main_window/tray_toggle.h"

namespace shell::testing {
namespace {

// The application on the virtual display; made before the fixture, which takes it over.
class XApplication {
 public:
  XApplication() {
    if (display_.name().empty()) return;
    ::setenv("DISPLAY", display_.name().c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    app_ = std::make_unique<QApplication>(argc_, argv_);
  }

  bool available() const { return app_ != nullptr; }

 private:
  platform::testing::VirtualDisplay display_;
  int argc_ = 1;
  char name_[20] = "hot_key_x11_tests";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QApplication> app_;
};

class HotKeyOnX11 : public XApplication, public MainWindowTest {
 protected:
  // Whether the X server shows the window (mapped and viewable).
  bool viewable(const QWidget& window) {
    if (!connection_) connection_.reset(xcb_connect(nullptr, nullptr));
    xcb_get_window_attributes_reply_t* reply = xcb_get_window_attributes_reply(
        connection_.get(), xcb_get_window_attributes(connection_.get(), static_cast<xcb_window_t>(window.winId())),
        nullptr);
    const bool shown = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(reply);
    return shown;
  }
  // Runs the application until done holds, for at most ten seconds.
  bool runUntil(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
      loop_.processPending();
    }
    return true;
  }
  // Presses Ctrl+F12 through the X test extension; xdotool's exit code.
  static int pressHotKey() { return QProcess::execute("xdotool", {"key", "ctrl+F12"}); }

  std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> connection_{nullptr, xcb_disconnect};
};

TEST_F(HotKeyOnX11, CtrlF12HidesTheWindowAndBringsItBack) {
  if (!available()) GTEST_SKIP() << "no X server could be started (Xvfb missing or failing)";
  platform::setGlobalHotKeys(nullptr);  // the display's own hot keys, not the fixture's
  config().HotKey = 0;
  Tfrm_Main& window = make();
  ASSERT_TRUE(runUntil([&] { return viewable(window); })) << "the window never came on screen";

  ASSERT_EQ(pressHotKey(), 0);
  EXPECT_TRUE(runUntil([&] { return !viewable(window); })) << "the hot key did not hide the window";
  EXPECT_TRUE(window.tray()->trayOn());

  ASSERT_EQ(pressHotKey(), 0);
  EXPECT_TRUE(runUntil([&] { return viewable(window); })) << "the hot key did not bring the window back";
  EXPECT_FALSE(window.tray()->trayOn());
  EXPECT_FALSE(window.isMinimized());
}

}  // namespace
}  // namespace shell::testing
