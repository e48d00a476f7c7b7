// While locked only the lock window and the dialogs it opens itself are on
// screen; what arrives meanwhile waits for the unlock (a notification then
// has its full time), and every window comes back in the order it stood, the
// innermost modal one on top and usable.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/bit_btn.h"
#include "controls/button_edit.h"
#include "controls/png_btn.h"
#include "platform/gui/modal_run.h"
#include "platform/gui/testing/widget_harness.h"
#include "platform/gui/work_area.h"
#include "platform/window/dialog_seam.h"
#include "shell/core/tests/skinned_host.h"
#include "shell/lock/lock_screen.h"
#include "shell/settings/params_dialog.h"
#include "shell/toast/message_toast.h"

namespace shell {
namespace {

using ::testing::ElementsAre;

// Whether a window is on the screen, not only visible to Qt.
bool onScreen(const QWidget& window) { return window.windowHandle() && window.windowHandle()->isVisible(); }

// The message boxes as windows of their own, run modally as the shell's are.
class WindowedDialogs : public platform::DialogSeam {
 public:
  int32_t showMessage(platform::DialogKind, const std::string& text, int32_t) override {
    platform::Form box;
    box.setWindowTitle(QString::fromStdString(text));
    box.resize(300, 120);
    return platform::runModal(box);
  }
  void showWait(const std::string&, int32_t) override {}
  void hideWait(bool) override {}
  void notify(const std::string& text, const std::string& title, std::function<void()> onMore) override {
    ShowMessageToast(text, title, std::move(onMore));
  }
};

// A window that Esc closes, as the shell's module windows and message boxes do.
class EscapableWindow : public platform::Form {
 public:
  explicit EscapableWindow(const char* title) {
    setWindowTitle(QString::fromUtf8(title));
    resize(400, 300);
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Escape) setModalResult(platform::mrCancel);
    else platform::Form::keyPressEvent(event);
  }
};

class LockWindowsTest : public ::testing::Test, platform::testing::WithGuiApplication {
 protected:
  LockWindowsTest() {
    host_.host().SetParam("Trade.Password", "Secret1");
    host_.host().SetParam("Trade.TraderID", "T0001");
    mainWindow_.setGeometry(0, 0, 800, 600);
    mainWindow_.show();
  }
  ~LockWindowsTest() override {
    for (TfrmMessage* toast : toasts()) delete toast;
  }

  static void unlock(TfrmLockScreen& lock) {
    lock.passwordEdit()->setText("Secret1");
    lock.unlockButton()->click();
  }
  static std::vector<TfrmMessage*> toasts() {
    std::vector<TfrmMessage*> found;
    for (QWidget* window : QApplication::topLevelWidgets())
      if (auto* toast = qobject_cast<TfrmMessage*>(window)) found.push_back(toast);
    return found;
  }

  platform::testing::FakeTimers timers_;  // the notifications' time
  platform::ScopedWorkArea area_{QRect(0, 0, 1024, 768)};
  testing::SkinnedHost host_;
  WindowedDialogs dialogs_;
  platform::ScopedDialogSeam seam_{dialogs_};
  platform::Form mainWindow_;
};

struct OwnDialog {
  const char* name;
  void (*open)(TfrmLockScreen& lock);
  std::vector<std::string> seen;  // the titles of the dialogs on screen, in order
};

void PrintTo(const OwnDialog& c, std::ostream* out) { *out << c.name; }

class LockOwnDialog : public LockWindowsTest, public ::testing::WithParamInterface<OwnDialog> {};

// Each of the lock's dialogs is seen; a notification (with the trader's id and
// its text) and a module window that arrive while it is open are not, until the unlock.
TEST_P(LockOwnDialog, IsSeenAndWhatArrivesMeanwhileIsNot) {
  const OwnDialog& c = GetParam();
  std::vector<std::string> seen;
  std::vector<std::unique_ptr<platform::Form>> moduleWindows;
  bool arrivalSeen = false;
  platform::ScopedModalRunner runner([&](platform::Form& form) -> int {
    if (auto* lock = dynamic_cast<TfrmLockScreen*>(&form)) {
      c.open(*lock);
      unlock(*lock);
      return lock->modalResult();
    }
    if (onScreen(form)) seen.push_back(form.windowTitle().toStdString());
    ShowMessageToast("<RED>成交</C> CU2601 买入 10 手", "成交回报", {});
    moduleWindows.push_back(std::make_unique<platform::Form>());
    moduleWindows.back()->setWindowTitle(QStringLiteral("模块窗口"));
    moduleWindows.back()->show();
    QApplication::processEvents();
    for (const TfrmMessage* toast : toasts()) arrivalSeen |= onScreen(*toast);
    for (const auto& window : moduleWindows) arrivalSeen |= onScreen(*window);
    // The settings dialog's own message box is the lock's as well.
    if (auto* settings = dynamic_cast<TfrmParams*>(&form)) settings->saveButton()->click();
    return platform::mrCancel;  // the exit question: no
  });
  ShowLockScreen();
  EXPECT_EQ(seen, c.seen);
  EXPECT_FALSE(arrivalSeen) << "a window not the lock's was seen on the locked screen";
  ASSERT_EQ(toasts().size(), c.seen.size());
  for (const TfrmMessage* toast : toasts()) EXPECT_TRUE(onScreen(*toast)) << "the notification after the unlock";
  for (const auto& window : moduleWindows) EXPECT_TRUE(onScreen(*window)) << "the module window after the unlock";
  EXPECT_TRUE(onScreen(mainWindow_));
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, LockOwnDialog,
    ::testing::Values(OwnDialog{"WrongPassword",
                                [](TfrmLockScreen& lock) {
                                  lock.passwordEdit()->setText("wrong");
                                  lock.unlockButton()->click();
                                },
                                {"<RED>密码不正确</C>请重新输入!"}},
                      OwnDialog{"Settings", [](TfrmLockScreen& lock) { lock.settingsButton()->click(); },
                                {"系统参数", "<RED>参数保存成功</C>!"}},
                      OwnDialog{"ExitQuestion", [](TfrmLockScreen& lock) { lock.exitButton()->click(); },
                                {"确认<RED>退出系统</C>吗?"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A notification counts its 8 seconds on screen: one that arrives during a
// lock of 10 seconds, and one already there, have their full time after it.
TEST_F(LockWindowsTest, ANotificationHasItsFullTimeAfterTheUnlock) {
  ShowMessageToast("早到的通知", "", {});
  ASSERT_EQ(toasts().size(), 1u);
  TfrmMessage* early = toasts().front();
  timers_.advance(5000);
  TfrmMessage* arriving = nullptr;
  platform::ScopedModalRunner runner([&](platform::Form& form) {
    auto& lock = dynamic_cast<TfrmLockScreen&>(form);
    ShowMessageToast("锁屏时到达的通知", "", {});
    for (TfrmMessage* toast : toasts())
      if (toast != early) arriving = toast;
    timers_.advance(10000);
    unlock(lock);
    return lock.modalResult();
  });
  ShowLockScreen();
  ASSERT_NE(arriving, nullptr);
  for (TfrmMessage* toast : {early, arriving}) {
    EXPECT_TRUE(onScreen(*toast));
    EXPECT_FALSE(toast->closing());
  }
  timers_.advance(TfrmMessage::kShowMs - 1);
  EXPECT_FALSE(early->closing());
  EXPECT_FALSE(arriving->closing());
  timers_.advance(1);
  EXPECT_TRUE(early->closing());
  EXPECT_TRUE(arriving->closing());
}

// A message box over a browse window over the connection-status window, each
// run from within the one below: after the unlock the box is on top and takes
// the keys, and Esc closes them one at a time from the top; the windows below
// a modal one take no key meanwhile.
TEST_F(LockWindowsTest, ModalWindowsComeBackInTheirOrderAndCloseByEscOneAtATime) {
  EscapableWindow status("连接状态"), browse("浏览窗口"), box("提示");
  const std::vector<platform::Form*> windows{&status, &browse, &box};  // from the outermost in
  std::vector<std::string> closed, onTop;
  for (platform::Form* window : windows)
    QObject::connect(window, &QDialog::finished,
                     [&closed, window] { closed.push_back(window->windowTitle().toStdString()); });
  bool hiddenWhileLocked = true;
  platform::ScopedModalRunner runner([&](platform::Form& form) -> int {
    auto* lock = dynamic_cast<TfrmLockScreen*>(&form);
    if (!lock) return form.exec();
    for (const platform::Form* window : windows) hiddenWhileLocked &= !onScreen(*window);
    unlock(*lock);
    return lock->modalResult();
  });
  // Esc to every window still open, the outermost first: only the innermost
  // may take it. Then, in the run below, the next round.
  QObject steps;  // nothing queued outlives the test
  int rounds = 0;
  std::function<void()> escapeRound = [&] {
    std::vector<platform::Form*> shown;
    for (platform::Form* window : windows)
      if (window->isVisible()) shown.push_back(window);
    if (shown.empty()) return;
    if (++rounds > static_cast<int>(windows.size())) {
      // Gone wrong: the runs left end, so the test does.
      for (auto window = shown.rbegin(); window != shown.rend(); ++window) (*window)->setModalResult(platform::mrCancel);
      return;
    }
    for (const platform::Form* window : shown) EXPECT_TRUE(onScreen(*window)) << window->windowTitle().toStdString();
    if (const QWidget* modal = QApplication::activeModalWidget()) onTop.push_back(modal->windowTitle().toStdString());
    for (platform::Form* window : shown) QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
    QTimer::singleShot(0, &steps, escapeRound);
  };
  const auto later = [&steps](std::function<void()> work) { QTimer::singleShot(0, &steps, std::move(work)); };
  later([&] {
    later([&] {
      later([&] {
        ShowLockScreen();
        escapeRound();
      });
      platform::runModal(box);
    });
    platform::runModal(browse);
  });
  platform::runModal(status);
  EXPECT_TRUE(hiddenWhileLocked);
  EXPECT_THAT(onTop, ElementsAre("提示", "浏览窗口", "连接状态"));
  EXPECT_THAT(closed, ElementsAre("提示", "浏览窗口", "连接状态"));
}

// A module's window opened modally while locked waits out of sight, its run
// going on under the lock window, which stays usable; at the unlock it comes
// up on top, so that the user can end its run and the lock's.
TEST_F(LockWindowsTest, AModalWindowOpenedWhileLockedComesUpAtTheUnlock) {
  EscapableWindow browse("浏览窗口");
  bool hiddenWhileLocked = false, upAtTheUnlock = false;
  QObject steps;  // nothing queued outlives the test
  platform::ScopedModalRunner runner([](platform::Form& form) { return form.exec(); });
  QTimer::singleShot(0, &steps, [&] {
    TfrmLockScreen* lock = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
      if (auto* found = qobject_cast<TfrmLockScreen*>(window)) lock = found;
    ASSERT_NE(lock, nullptr);
    QTimer::singleShot(0, &steps, [&, lock] {
      hiddenWhileLocked = !onScreen(browse);
      // Typed as the user types, through the window system, which refuses keys to a blocked window.
      lock->passwordEdit()->setFocus();
      for (const char c : std::string("Secret1")) QTest::keyClick(lock->windowHandle(), c);
      QTest::keyClick(lock->windowHandle(), Qt::Key_Return);
      upAtTheUnlock = onScreen(browse) && QApplication::activeModalWidget() == &browse;
      browse.setModalResult(platform::mrCancel);
      if (lock->isVisible()) lock->setModalResult(platform::mrOk);  // the lock ends in any case, and so the test
    });
    platform::runModal(browse);
  });
  ShowLockScreen();
  EXPECT_TRUE(hiddenWhileLocked);
  EXPECT_TRUE(upAtTheUnlock);
  EXPECT_TRUE(onScreen(mainWindow_));
}

}  // namespace
}  // namespace shell
