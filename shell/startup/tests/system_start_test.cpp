// The start routine through the dialog seam: what stops the start-up is shown
// once with its reason, and no window opens; and the re-login action.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>

#include "platform/core/clock.h"
#include "platform/gui/testing/widget_harness.h"
#include "platform/loop/test_main_loop.h"
#include "platform/window/recording_dialog_seam.h"
#include "platform/window/window_handle.h"
#include "runtime/contract/message_service.h"
#include "runtime/contract/system_config.h"
#include "shell/core/host_messages.h"
#include "shell/core/main_window_handle.h"
#include "shell/core/main_window_service.h"
#include "shell/core/message_service.h"
#include "shell/core/module_service.h"
#include "shell/startup/relogin_action.h"
#include "shell/startup/shell_actions.h"
#include "shell/startup/system_start.h"
#include "shell/startup/tests/startup_fixture.h"

namespace shell {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// One row prepares a program folder and names the Chinese reason that the start routine must give
// for it, both in the warning box and in the day log.
struct StartCase {
  const char* name;
  const char* systemModule;  // the fixture that stands as Corebay; nullptr: none
  bool moduleList;
  const char* reason;
};

// The case name stands for the case in test names, which stay the same on every run.
void PrintTo(const StartCase& c, std::ostream* out) { *out << c.name; }


// Records as the recording seam does, and notes whether the hourglass was up
// when a message box came: the user must not be told to wait while asked to read.
class CursorWatchingSeam final : public platform::DialogSeam {
 public:
  explicit CursorWatchingSeam(platform::RecordingDialogSeam& inner) : inner_(inner) {}
  int32_t showMessage(platform::DialogKind kind, const std::string& text, int32_t mode) override {
    // Looked up before the call is passed on, while the cursor is still as the caller left it. The
    // flag is never reset, so one bad message box is enough to fail the check at the end.
    if (QGuiApplication::overrideCursor()) busyCursorAtMessage = true;
    return inner_.showMessage(kind, text, mode);
  }
  void showWait(const std::string& text, int32_t interval) override { inner_.showWait(text, interval); }
  void hideWait(bool all) override { inner_.hideWait(all); }
  void notify(const std::string& text, const std::string& title, std::function<void()> onMore) override {
    inner_.notify(text, title, std::move(onMore));
  }
  bool busyCursorAtMessage = false;

 private:
  platform::RecordingDialogSeam& inner_;
};

// Notes every window shown while it lives, whoever shows it.
class ShownWindows : public QObject {
 public:
  // A filter on the application object sees the events of all objects in the GUI thread, so the
  // windows need not be known beforehand.
  ShownWindows() { QCoreApplication::instance()->installEventFilter(this); }
  ~ShownWindows() override { QCoreApplication::instance()->removeEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The widget check must come before the cast, since watched may be any QObject. isWindow()
    // leaves out child widgets, which get Show events of their own when their window opens.
    if (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
      ++count;
    // False lets the event go on to its receiver; true would swallow it and change the behaviour
    // under test.
    return false;
  }
};

// Member order matters: cursorWatch_ refers to dialogs_, and seam_ installs cursorWatch_, so each
// is built after what it uses and destroyed before it. The same holds for loop_ and scopedLoop_.
class StartSystemFailure : public ::testing::TestWithParam<StartCase>, platform::testing::WithGuiApplication {
 protected:
  testing::ProgramFolder folder_;
  platform::TestMainLoop loop_;
  platform::ScopedMainLoop scopedLoop_{loop_};
  platform::RecordingDialogSeam dialogs_;
  CursorWatchingSeam cursorWatch_{dialogs_};
  platform::ScopedDialogSeam seam_{cursorWatch_};
};

TEST_P(StartSystemFailure, ShowsOneWarningWithTheReasonAndOpensNoWindow) {
  const StartCase& c = GetParam();
  // Written in every case, so the rows differ only in the system module and the module list.
  folder_.write("Network.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Network/>");
  if (c.systemModule) folder_.place(c.systemModule, "Corebay.so");
  if (c.moduleList) folder_.write("Modules/Modules.xml", "<Modules/>");
  TShellServices services;
  ShownWindows shown;

  EXPECT_FALSE(StartSystem(services, {folder_.appPath() + "Client", folder_.appPath(), {}}, 0, nullptr));

  // ElementsAre with one element also fails on a second warning, so a failure reported twice on
  // its way out is caught here.
  EXPECT_THAT(dialogs_.messages(platform::DialogKind::Warning),
              ElementsAre(std::string("初始化系统失败!原因:<BR><RED>") + c.reason + "</C>"));
  EXPECT_FALSE(cursorWatch_.busyCursorAtMessage);
  // The hourglass must also be gone after the failed start, not just while the message is shown.
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(shown.count, 0);  // the warning goes through the dialog seam, and nothing else opens
  EXPECT_EQ(services.actions, nullptr);
  // The log object has to outlive the failed start: dayLog flushes its queue before it reads the
  // files.
  EXPECT_THAT(folder_.dayLog(*services.log), HasSubstr(c.reason));
  std::string value;
  for (const char* key : {"ParentHandle", "FirstParentHandle", "SetInPluginFlag"}) {
    services.host->GetParam(key, value);
    EXPECT_EQ(value, "0") << key;
  }
}

// The rows get further step by step. Without Corebay.so the module itself is missing;
// fixture_system without Modules.xml stops at the list; the same fixture with the list stops at
// the login module; fixture_login_raises ends in the text for an unknown exception.
INSTANTIATE_TEST_SUITE_P(
    Reasons, StartSystemFailure,
    ::testing::Values(StartCase{"NoSystemModule", nullptr, true, "缺少系统模块,系统无法正常启动!"},
                      StartCase{"NoModuleList", "fixture_system", false,
                                "加载模块列表失败,系统无法正常启动,请重新安装客户端!"},
                      StartCase{"NoLoginModule", "fixture_system", true, "系统模块未找到,请重新安装客户端!"},
                      StartCase{"LoginRaisesNoStandardError", "fixture_login_raises", true, "未知异常"}),
    [](const auto& info) { return std::string(info.param.name); });

// Stands in for the main window: keeps the status texts it is sent.
class StatusTextWindow : public platform::MessageReceiver {
 public:
  platform::LResult handleMessage(uint32_t msg, platform::WParam wParam, platform::LParam lParam) override {
    // wParam carries the address of a std::string, not a number. The text is copied, so it can be
    // read after the call has returned.
    if (msg == WM_HOST_STATUSTEXT) texts.push_back(*reinterpret_cast<const std::string*>(wParam));
    return 0;
  }
  std::vector<std::string> texts;
};

// A program folder nobody can write to: its log's first failure is told on
// stderr at once and in the status text when the main window is there.
TEST(StartSystemLog, AnUnwritableLogIsToldOnStderrAndInTheStatusText) {
  platform::testing::ensureGuiApplication();
  testing::ProgramFolder folder;
  // A plain file named Logs takes the folder's place, so no log file can be created beneath it.
  folder.write("Logs", "a file where the folder should be");
  // Time moves only through advance(), so the timers run without real waiting. The clock and the
  // loop are declared before services and therefore outlive it.
  platform::ManualClock clock;
  platform::ScopedClock useClock(clock);
  platform::TestMainLoop loop;
  platform::ScopedMainLoop useLoop(loop);
  platform::RecordingDialogSeam dialogs;
  platform::ScopedDialogSeam seam(dialogs);
  TShellServices services;
  ::testing::internal::CaptureStderr();

  EXPECT_FALSE(StartSystem(services, {folder.appPath() + "Client", folder.appPath(), {}}, 0, nullptr));
  services.log->Flush();
  // A second entry makes the log fail again; the comparison with stderr below shows that this is
  // not told a second time.
  services.log->AddLog(rt::lgError, "again");
  services.log->Flush();
  const std::string told = ::testing::internal::GetCapturedStderr();
  // Runs what is pending while there is no main window yet; the text must still arrive once the
  // handle is set.
  loop.processPending();

  StatusTextWindow window;
  SetMainWindowHandle(window.handle());
  // Time passes twice, one second each: the text must have come by the end, and a repeat in either
  // step would make the count two.
  clock.advance(1000);
  loop.processPending();
  clock.advance(1000);
  loop.processPending();
  // The window is a local object, so the shared handle is cleared before it goes away.
  SetMainWindowHandle(0);

  // Stops the test here if nothing came, because texts[0] below would be out of range.
  ASSERT_EQ(window.texts.size(), 1u);
  EXPECT_THAT(window.texts[0], HasSubstr(folder.appPath() + "Logs/"));
  EXPECT_EQ(told, window.texts[0] + "\n");
  // Once the text is delivered, no timer may go on running.
  EXPECT_EQ(loop.activeTimers(), 0u);
}

class ReLoginTest : public ::testing::Test, platform::testing::WithGuiApplication {
 protected:
  ReLoginTest() {
    // The recorder is registered for the closing message alone. The two actions added next take
    // indexes 0 and 1, so a re-login action built afterwards lands at index 2.
    messages_.RegisterMessage(recorder_.handle(), rt::MSG_SYSTEM_CLOSING);
    mainWindow_.GetActionList()->add(lockScreen_);
    mainWindow_.GetActionList()->add(params_);
  }

  testing::ProgramFolder folder_;
  platform::TestMainLoop loop_;
  platform::ScopedMainLoop scopedLoop_{loop_};
  platform::RecordingDialogSeam dialogs_;
  platform::ScopedDialogSeam seam_{dialogs_};
  // Reads folder_ while it is being built, so folder_ has to be declared above it.
  TModuleService host_{THostStart{folder_.appPath(), {"0", "trader1", "pw1"}, 0, nullptr}};
  TMessageService messages_;
  TMainWindowService mainWindow_;
  platform::Action lockScreen_;
  platform::Action params_;
  testing::MessageRecorder recorder_;
  std::vector<std::string> restarts_;
};

TEST_F(ReLoginTest, TagIsItsIndexMinusOneAndVisibilityFollowsTheConfiguration) {
  host_.GetSystemConfig()->ReLoginAction = false;
  TActionReLogin action(host_, messages_, *mainWindow_.GetActionList(), "/opt/client/Client");
  // Comparing addresses shows that the list holds the action's own object and not a copy.
  EXPECT_EQ(mainWindow_.GetActionList()->find("ReLogin"), &action.Action());
  // Third in the list: index 2 minus one gives 1.
  EXPECT_EQ(action.Action().Tag, 1);
  EXPECT_EQ(action.Action().Caption, "重新登录");
  EXPECT_EQ(action.Action().Category, "系统");
  EXPECT_FALSE(action.Action().Visible);
}

// What the new instance is given: ProcessExit.ReLoginStartsTheProgramWithoutTheOldParameters.
TEST_F(ReLoginTest, OnlyAConfirmedReLoginWarnsTheWindowsAndRestartsTheProgram) {
  // The callback takes the place of the real restart and just notes the path, so the test process
  // lives on to check the result.
  TActionReLogin action(host_, messages_, *mainWindow_.GetActionList(), "/opt/client/Client",
                        [this](const std::string& path) { restarts_.push_back(path); });
  dialogs_.answer({2, 1});  // Cancel, then OK
  action.Action().execute();
  EXPECT_TRUE(recorder_.messages.empty());
  EXPECT_TRUE(restarts_.empty());

  action.Action().execute();
  EXPECT_THAT(dialogs_.messages(platform::DialogKind::Question),
              ElementsAre("确认<RED>重新登录系统</C>吗?", "确认<RED>重新登录系统</C>吗?"));
  // One entry after two clicks: the cancelled one sent nothing, the confirmed one sent the closing
  // message once.
  EXPECT_THAT(recorder_.messages, ElementsAre(rt::MSG_SYSTEM_CLOSING));
  EXPECT_THAT(restarts_, ElementsAre("/opt/client/Client"));
}

TEST_F(ReLoginTest, ShellActionsComeInTheirOrderEachShownAsConfigured) {
  struct Case {
    bool lockAction, singleMarket, paramsAction;
    bool lockShown, paramsShown;
  };
  // The lock screen is shown when lockAction is set and singleMarket is not; the parameters follow
  // paramsAction alone. In the second row true and not true gives a hidden lock screen, while the
  // parameters stay visible.
  const Case cases[] = {
      {true, false, true, true, true},
      {true, true, true, false, true},  // no lock screen in single-quote mode
      {false, false, false, false, false},
      {false, true, true, false, true},
  };
  for (const Case& c : cases) {
    // The configuration belongs to the host and is shared by the rows, so each row sets all three
    // switches before the actions are created.
    rt::TSystemConfig& config = *host_.GetSystemConfig();
    config.LockAction = c.lockAction;
    config.SingleMarketFlag = c.singleMarket;
    config.ParamsAction = c.paramsAction;
    // A new main window per row starts with an empty list; a shared one would keep the actions of
    // earlier rows and break the count of three.
    TMainWindowService mainWindow;
    auto actions = CreateShellActions(host_, messages_, mainWindow, "/opt/client/Client");
    const platform::ActionList& list = *mainWindow.GetActionList();
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.at(0)->Name, "LockScreen");
    EXPECT_EQ(list.at(0)->Caption, "锁屏");
    EXPECT_EQ(list.at(1)->Name, "Params");
    EXPECT_EQ(list.at(2)->Name, "ReLogin");
    EXPECT_EQ(list.at(2)->Tag, 1);
    EXPECT_EQ(list.at(0)->Visible, c.lockShown);
    EXPECT_EQ(list.at(1)->Visible, c.paramsShown);
  }
}

}  // namespace
}  // namespace shell
