// The login loop with fake login modules: success is announced once, a
// refusal is shown and asked again, and a module that fails without ever
// showing a window cannot keep the loop going.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>

#include <deque>

#include "platform/gui/testing/widget_harness.h"
#include "platform/loop/test_main_loop.h"
#include "platform/window/recording_dialog_seam.h"
#include "platform/window/window_handle.h"
#include "runtime/contract/interface_module.h"
#include "runtime/contract/module_interfaces.h"
#include "shell/core/message_service.h"
#include "shell/core/module_service.h"
#include "shell/startup/login_loop.h"
#include "shell/startup/tests/startup_fixture.h"

namespace shell {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The scripted outcome of one Login call; the later IsLoginFatal and GetLoginError calls answer
// from the same entry.
struct Attempt {
  bool loggedIn;
  bool fatal;
  std::string error;
  bool showsWindow = false;
  bool tellsError = true;  // false: GetLoginError leaves the text as it gets it
};

class FakeLogin : public rt::Implements<rt::TInterfaceModule, rt::IModule, rt::IModuleLogin> {
 public:
  explicit FakeLogin(std::deque<Attempt> attempts, std::string name = "FakeLogin")
      : attempts_(std::move(attempts)), name_(std::move(name)) {}
  void GetModuleName(std::string& name) override { name = name_; }
  bool Login() override {
    ++calls;
    // Once the script is used up, each further call is a non-fatal refusal without a window, so a
    // module built with an empty script fails for ever.
    current_ = attempts_.empty() ? Attempt{false, false, "again"} : attempts_.front();
    if (!attempts_.empty()) attempts_.pop_front();
    // The dialog is shown and destroyed inside Login, so what the loop can notice is that a window
    // appeared during the call, not one still open afterwards.
    if (current_.showsWindow) {
      QDialog window;
      window.show();  // as a login window would be, answered at once
    }
    return current_.loggedIn;
  }
  bool IsLoginFatal() override { return current_.fatal; }
  void GetLoginError(std::string& text) override {
    // Leaving the text untouched lets a caller's leftover from another module show through, which
    // a test below relies on.
    if (current_.tellsError) text = current_.error;
  }
  rt::IInterface* object() { return static_cast<rt::IModule*>(this); }

  int calls = 0;

 private:
  std::deque<Attempt> attempts_;
  std::string name_;
  Attempt current_{};
};

// Members are built in declaration order: the folder comes first because the host and the log take
// their paths from it, and the scoped objects follow what they install. The constructor body runs
// after all of them, so it can hand the host a log declared later.
class LoginLoopTest : public ::testing::Test, platform::testing::WithGuiApplication {
 protected:
  LoginLoopTest() {
    host_.SetLog(&log_);
    host_.SetServices(nullptr, &messages_, nullptr);
    messages_.RegisterMessage(recorder_.handle(), rt::MSG_LOGIN_DONE);
  }

  testing::ProgramFolder folder_;
  platform::TestMainLoop loop_;
  platform::ScopedMainLoop scopedLoop_{loop_};
  platform::RecordingDialogSeam dialogs_;
  platform::ScopedDialogSeam seam_{dialogs_};
  TMessageService messages_;
  TModuleService host_{THostStart{folder_.appPath(), {}, 0, nullptr}};
  rt::TSysLog log_{folder_.appPath() + "Logs/"};
  testing::MessageRecorder recorder_;
};

TEST_F(LoginLoopTest, RefusalsAreShownAndAskedAgainThenSuccessIsAnnouncedOnce) {
  // Three passes: the fatal refusal is shown, the non-fatal one brings no warning, and the third
  // succeeds. Hence three calls but a single warning.
  FakeLogin login({{false, true, "[10001]密码错误", true}, {false, false, "网络中断", true}, {true, false, ""}});
  host_.RegisterModule(login.object());

  EXPECT_TRUE(LoginModules(host_, false));

  EXPECT_EQ(login.calls, 3);
  EXPECT_THAT(dialogs_.messages(platform::DialogKind::Warning), ElementsAre("[10001]密码错误"));
  EXPECT_THAT(folder_.dayLog(log_), HasSubstr("[10001]密码错误"));  // the refusal, for whoever looks later
  // The recorder is checked only after the loop's pending work has run, since the announcement may
  // still be queued when LoginModules returns.
  loop_.processPending();
  EXPECT_THAT(recorder_.messages, ElementsAre(rt::MSG_LOGIN_DONE));
}

// In single-quote mode a refused login ends the program, as a failure.
TEST_F(LoginLoopTest, FatalRefusalInSingleQuoteModeEndsTheProgramWithAnError) {
  // The fast style forks at the statement itself, so the child keeps the fixture, the flag and the
  // registered module set up here.
  GTEST_FLAG_SET(death_test_style, "fast");
  host_.GetSystemConfig()->SingleMarketFlag = true;
  // The second entry would succeed, so a loop that asked again would return instead of exiting and
  // the test would fail.
  FakeLogin login({{false, true, "[10002]账户已冻结", true}, {true, false, ""}});
  host_.RegisterModule(login.object());
  EXPECT_EXIT(LoginModules(host_, false), ::testing::ExitedWithCode(1), "");
}

// The last module decides the pass; each failure is told with that module's own text.
TEST_F(LoginLoopTest, EachFailureShowsItsOwnModulesTextNotAnEarlierOne) {
  FakeLogin network({{false, false, "网络中断", true}, {true, false, ""}}, "Network");
  // In the first pass both modules fail: Network supplies a text, then Silent fails fatally and
  // supplies none. The one warning must therefore be empty; Network's text there would mean it was
  // carried over. Two calls each show that the first module's failure does not keep the second
  // from being asked in the same pass.
  FakeLogin silent({{false, true, "", true, false}, {true, false, ""}}, "Silent");
  host_.RegisterModule(network.object());
  host_.RegisterModule(silent.object());

  EXPECT_TRUE(LoginModules(host_, false));

  EXPECT_THAT(dialogs_.messages(platform::DialogKind::Warning), ElementsAre(""));
  EXPECT_EQ(network.calls, 2);
  EXPECT_EQ(silent.calls, 2);
}

TEST_F(LoginLoopTest, ModuleFailingWithoutAnyWindowEndsTheLoopAfterABoundedNumberOfPasses) {
  FakeLogin login({});
  host_.RegisterModule(login.object());

  EXPECT_FALSE(LoginModules(host_, false));

  // The empty script never shows a window, so the loop stops exactly at the limit, with one
  // warning that also quotes the module's last text, and announces no login.
  EXPECT_EQ(login.calls, kMaxSilentLoginFailures);
  const auto warnings = dialogs_.messages(platform::DialogKind::Warning);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_THAT(warnings[0], HasSubstr("未显示登录窗口"));
  EXPECT_THAT(warnings[0], HasSubstr("again"));
  loop_.processPending();
  EXPECT_TRUE(recorder_.messages.empty());
}

TEST_F(LoginLoopTest, ModuleThatShowsItsWindowMayBeAskedAgainAndAgain) {
  // Twice the limit of refusals, each with a window, then a success. If windowed failures counted
  // towards the limit, the loop would give up before reaching the last entry.
  std::deque<Attempt> attempts(kMaxSilentLoginFailures * 2, Attempt{false, true, "[10001]密码错误", true});
  attempts.push_back({true, false, ""});
  FakeLogin login(attempts);
  host_.RegisterModule(login.object());

  EXPECT_TRUE(LoginModules(host_, false));
  EXPECT_EQ(login.calls, kMaxSilentLoginFailures * 2 + 1);
}

TEST_F(LoginLoopTest, EmbeddedHostGivesUpAfterOnePass) {
  FakeLogin login({});
  host_.RegisterModule(login.object());
  // The second argument marks the embedded case: the same endless refusal now ends after one call
  // instead of running to the limit.
  EXPECT_FALSE(LoginModules(host_, true));
  EXPECT_EQ(login.calls, 1);
}

// Having no login module is reported by an exception, not by a false result, so a caller has to
// handle both.
TEST_F(LoginLoopTest, WithoutAnyLoginModuleTheStartUpStops) {
  try {
    LoginModules(host_, false);
    FAIL() << "no error";
  } catch (const std::exception& error) {
    EXPECT_STREQ(error.what(), "系统模块未找到,请重新安装客户端!");
  }
}

}  // namespace
}  // namespace shell
