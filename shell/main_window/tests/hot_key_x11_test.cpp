// On a virtual X display of its own, with no window manager and no tray: the
// hot key Ctrl+F12, pressed through the X test extension (xdotool), takes the
// program's windows off the screen and brings them back. Skipped where no X server
// can be started.
#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <QApplication>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/tests/virtual_display.h"
#include "platform/gui/window_stacking.h"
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

// Every window of the program goes and comes back as it stood: the main
// window, a module's form over it and the connection-status window, modal over
// both, whose run goes on and which takes the keys again. (One application per
// process: every case of the hot key is here.)
TEST_F(HotKeyOnX11, CtrlF12HidesEveryWindowAndBringsThemBackAsTheyStood) {
  if (!available()) GTEST_SKIP() << "no X server could be started (Xvfb missing or failing)";
  platform::setGlobalHotKeys(nullptr);
  config().HotKey = 0;
  Tfrm_Main& window = make();
  platform::Form moduleForm, status;
  moduleForm.setWindowTitle(QStringLiteral("模块窗口"));
  moduleForm.setGeometry(100, 100, 300, 200);
  status.setWindowTitle(QStringLiteral("连接状态"));
  status.setGeometry(150, 150, 300, 200);
  const std::vector<QWidget*> windows{&moduleForm, &window, &status};  // from the bottom up
  const auto allViewable = [&](bool on) {
    return std::all_of(windows.begin(), windows.end(), [&](QWidget* w) { return viewable(*w) == on; });
  };
  bool shown = false, hidden = false, back = false, trayOnWhileHidden = false;
  std::vector<QWidget*> orderBefore, orderBack;
  QWidget* modalBack = nullptr;
  QTimer::singleShot(0, &status, [&] {
    shown = runUntil([&] { return allViewable(true); });
    orderBefore = platform::bottomToTop(windows);
    if (shown && pressHotKey() == 0)
      hidden = runUntil([&] { return allViewable(false); });
    trayOnWhileHidden = window.tray()->trayOn();
    if (hidden && pressHotKey() == 0)
      back = runUntil([&] { return allViewable(true); });
    orderBack = platform::bottomToTop(windows);
    modalBack = QApplication::activeModalWidget();
    status.setModalResult(platform::mrOk);
  });
  ASSERT_TRUE(runUntil([&] { return viewable(window); })) << "the window never came on screen";
  // A module's form, then the main window brought over it: not the order they were made in.
  moduleForm.show();
  ASSERT_TRUE(runUntil([&] { return viewable(moduleForm); }));
  window.raise();
  status.setModal(true);
  status.show();
  EXPECT_EQ(status.exec(), platform::mrOk) << "the connection-status window's run";
  EXPECT_TRUE(shown) << "the windows never came on screen";
  EXPECT_TRUE(hidden) << "the hot key left a window on screen";
  EXPECT_TRUE(back) << "the hot key did not bring every window back";
  EXPECT_EQ(orderBefore, windows);
  EXPECT_EQ(orderBack, windows) << "stacked as before";
  EXPECT_EQ(modalBack, &status);
  EXPECT_TRUE(trayOnWhileHidden);
  EXPECT_FALSE(window.tray()->trayOn());
  EXPECT_FALSE(window.isMinimized());
}

}  // namespace
}  // namespace shell::testing
