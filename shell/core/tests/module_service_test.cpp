/*
 * Tests the host service as modules use it, with small fake modules, a recording main window and a
 * recording dialog seam in place of the real ones. Registration, commands, frames and shared data
 * are checked by what the host returns, refusals by the warnings in the seam and in the log. Calls
 * meant for the main window go through a handle that the test sets and clears again; some arrive
 * at once, others when the loop runs. The last test builds its own host to check what is read at
 * the start.
 */
#include "shell/core/module_service.h"

#include "platform/core/debug_output.h"
#include "platform/core/gbk.h"
#include "platform/core/tests/temp_folder.h"
#include "platform/loop/test_main_loop.h"
#include "platform/window/recording_dialog_seam.h"
#include "platform/window/window_handle.h"
#include "runtime/contract/module_interfaces.h"
#include "runtime/core/sys_log.h"
#include "shell/core/host_messages.h"
#include "shell/core/main_window_handle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace shell {
namespace {

using platform::DialogKind;
using platform::testing::TempFolder;

// A module that also takes commands, keeping each as "command:param" for the test to compare.
class NamedModule : public rt::Implements<rt::TInterfaceModule, rt::IModule, rt::IModuleCommand> {
 public:
  explicit NamedModule(std::string name) : name_(std::move(name)) {}
  void GetModuleName(std::string& name) override { name = name_; }
  bool ExecuteCommand(const std::string& command, int32_t param) override {
    commands.push_back(command + ":" + std::to_string(param));
    return true;
  }
  std::vector<std::string> commands;

 private:
  std::string name_;
};

// Adds the frame interface to a named module; having it is what makes the host refuse to
// unregister.
class FrameModule : public rt::Implements<NamedModule, rt::IModuleFrame> {
 public:
  using Implements::Implements;
  rt::TFormClass GetFormClass() override { return nullptr; }
  void Activate() override {}
  void Resize() override {}
  void GetTradeState(std::string& text) override { text.clear(); }
  void GetNews(std::string& text) override { text.clear(); }
  void GetGroupName(std::string& name) override { name = "Trade"; }
  bool GetEnabled() override { return true; }
  bool GetVisible() override { return true; }
  void GetTradeTypeID(std::string& id) override { id.clear(); }
};

// The object reference a module hands the host.
rt::IInterface* ref(rt::IModule* module) { return module; }

// Implements a module interface other than IModule, so it gets past the type of RegisterModule but
// must be refused by it.
class NotAModule : public rt::Implements<rt::TInterfaceModule, rt::IModuleLogin> {
 public:
  bool Login() override { return true; }
  bool IsLoginFatal() override { return false; }
  void GetLoginError(std::string& text) override { text.clear(); }
};

// Only its address counts in these tests; it never makes a form.
class FakeForm final : public rt::TFormFactory {
 public:
  explicit FakeForm(const char* name) : name_(name) {}
  const char* ClassName() const override { return name_; }
  QWidget* CreateForm(QWidget*) const override { return nullptr; }

 private:
  const char* name_;
};

// Stands in for the main window: records the messages the host sends it.
class MainWindowStandIn : public platform::MessageReceiver {
 public:
  struct Message {
    uint32_t msg;
    std::string text;  // for the messages that carry one
    intptr_t wParam, lParam;
    // Lets a test compare the whole list of received messages in one expectation.
    bool operator==(const Message&) const = default;
  };
  platform::LResult handleMessage(uint32_t msg, platform::WParam wParam, platform::LParam lParam) override {
    // For these two messages wParam is the address of a std::string. The text is copied during the
    // call, and the address is recorded as 0, since it would differ from run to run.
    const bool carriesText = (msg == WM_HOST_STATUSTEXT || msg == WM_HOST_RUNACTION) && wParam != 0;
    received.push_back({msg, carriesText ? *reinterpret_cast<const std::string*>(wParam) : "",
                        carriesText ? 0 : wParam, lParam});
    // Any value but 0 would do: it tells the window's own reply from the 0 that SendMainMessage
    // gives when there is no window.
    return 42;
  }
  std::vector<Message> received;
};

// Everything the day logs under folder/Log hold.
std::string loggedText(const TempFolder& folder) {
  std::string written;
  for (const auto& entry : std::filesystem::directory_iterator(folder / "Log")) {
    // The logs are in GBK and are decoded here, so they can be searched with the literals of this
    // source.
    written += platform::fromGbk(platform::testing::readBytes(entry.path()));
  }
  return written;
}

class ModuleServiceTest : public ::testing::Test {
 protected:
  THostStart startIn(const TempFolder& folder, std::vector<std::string> parameters = {}) {
    // The folder is passed with its final separator; the last test leaves it out to check that the
    // host adds it.
    return {folder.path().string() + "/", std::move(parameters), 0, nullptr};
  }

  TempFolder folder;
  platform::TestMainLoop loop;
  platform::ScopedMainLoop useLoop{loop};
  platform::RecordingDialogSeam dialogs;
  platform::ScopedDialogSeam useDialogs{dialogs};
  // Comes last so that folder, loop and dialog seam are in place when the host is built, and
  // outlive it.
  TModuleService host{startIn(folder)};
};

TEST_F(ModuleServiceTest, ModuleNamesAreUniqueIgnoringCase) {
  NamedModule first("Trade"), second(" TRADE "), other("Quote");
  EXPECT_TRUE(host.RegisterModule(ref(&first)));
  EXPECT_FALSE(host.RegisterModule(ref(&second)));
  EXPECT_TRUE(host.RegisterModule(ref(&other)));
  // The warning shows "Trade", the spelling already registered, and not the " TRADE " that was
  // refused. The match also ignores the spaces around the name.
  EXPECT_EQ(dialogs.messages(DialogKind::Warning), (std::vector<std::string>{"<RED>Trade</C>模块已安装!"}));
  EXPECT_EQ(host.FindModule("trade"), ref(&first));
  EXPECT_EQ(host.FindModule("TRADE"), host.FindModule("Trade"));
  EXPECT_EQ(host.FindModule("Report"), nullptr);
  EXPECT_EQ(host.GetModuleList().Count(), 2u);
  host.ReleaseModuleList();
}

TEST_F(ModuleServiceTest, RefusalsNameTheFileOrTheClass) {
  NamedModule blank("   ");
  NotAModule stranger;
  // A module without a name cannot be named in its own refusal, so the warning falls back on the
  // file being loaded.
  host.SetCurrentModuleFileName("Quote.so");
  EXPECT_FALSE(host.RegisterModule(ref(&blank)));
  EXPECT_FALSE(host.RegisterModule(&stranger));
  EXPECT_FALSE(host.RegisterModule(nullptr));
  // Three refusals but two warnings: a null module is turned away silently.
  EXPECT_EQ(dialogs.messages(DialogKind::Warning),
            (std::vector<std::string>{"<RED>Quote.so</C>:模块名不能为空!",
                                      "<RED>NotAModule</C>未实现<RED>IModule</C>接口!"}));
}

TEST_F(ModuleServiceTest, RefusalsAndErrorsAreLoggedAtErrorLevelOnly) {
  {
    // Lives in an inner scope, so the log is finished before its files are read below.
    rt::TSysLog log(folder.path().string() + "/Log/");
    host.SetLog(&log);
    NamedModule blank("");
    host.SetCurrentModuleFileName("Quote.so");
    host.RegisterModule(ref(&blank));
    host.LogError("连接中断");
    host.LogInfo("info line");
    host.LogDebug("debug line");
    log.Flush();
    // The host holds just a pointer to the log, which must be taken back before the log is
    // destroyed.
    host.SetLog(nullptr);
  }
  const std::string written = loggedText(folder);
  EXPECT_NE(written.find("<RED>Quote.so</C>:模块名不能为空!"), std::string::npos) << written;
  EXPECT_NE(written.find("连接中断"), std::string::npos);
  EXPECT_EQ(written.find("info line"), std::string::npos);
  EXPECT_EQ(written.find("debug line"), std::string::npos);
}

TEST_F(ModuleServiceTest, AFrameModuleCannotBeUnregistered) {
  FrameModule frames("Trade");
  NamedModule plain("Quote"), stranger("Report");
  ASSERT_TRUE(host.RegisterModule(ref(&frames)));
  ASSERT_TRUE(host.RegisterModule(ref(&plain)));

  // Hands over the same object through another of its interfaces, so the host has to recognise the
  // module by more than the address it was registered with.
  EXPECT_FALSE(host.UnregisterModule(static_cast<rt::IModuleFrame*>(&frames)));
  EXPECT_NE(host.FindModule("Trade"), nullptr);
  EXPECT_EQ(dialogs.messages(DialogKind::Warning),
            (std::vector<std::string>{"模块[<BLUE>Trade</C>]的<RED>IModuleFrame</C>接口已被使用,不能进行移除"}));

  EXPECT_TRUE(host.UnregisterModule(ref(&plain)));
  EXPECT_EQ(host.FindModule("Quote"), nullptr);
  // Removing a module that is not there counts as success, since the wanted state already holds; a
  // null module does not.
  EXPECT_TRUE(host.UnregisterModule(ref(&stranger)));  // never registered
  EXPECT_FALSE(host.UnregisterModule(nullptr));
}

TEST_F(ModuleServiceTest, CommandsReachModulesThatTakeThem) {
  NamedModule quote("Quote");
  host.RegisterModule(ref(&quote));
  EXPECT_TRUE(host.SendCommand("QUOTE", "Refresh", 3));
  // A command for an unknown module returns false and must not end up with another one, as the
  // single entry below shows.
  EXPECT_FALSE(host.SendCommand("Trade", "Refresh", 3));
  EXPECT_EQ(quote.commands, (std::vector<std::string>{"Refresh:3"}));
}

TEST_F(ModuleServiceTest, FramesAreReplacedByName) {
  FakeForm a("TfrmA"), b("TfrmB");
  EXPECT_TRUE(host.RegisterFrame("Order", &a));
  // The name matches apart from case, so the later form takes the place of the first, and this
  // counts as success.
  EXPECT_TRUE(host.RegisterFrame("ORDER", &b));
  EXPECT_EQ(host.FindFrame("order"), &b);
  EXPECT_EQ(host.FindFrame("Quote"), nullptr);
}

TEST_F(ModuleServiceTest, DataKeysIgnoreCase) {
  host.SetParam("Trade.TraderID", "T001");
  host.SetParam("TRADE.TRADERID", "T002");
  std::string value;
  host.GetParam("trade.traderid", value);
  EXPECT_EQ(value, "T002");

  int record = 0;
  rt::TDataInfo pointer;
  pointer.Flags = rt::kDataPointer;
  pointer.PtrValue = &record;
  host.SetData("Trade.LoginRet", pointer);
  rt::TDataInfo read;
  ASSERT_TRUE(host.GetData("trade.loginret", read));
  // The pointer comes back unchanged: the host stores the address and not the integer behind it.
  EXPECT_EQ(read.PtrValue, &record);
  host.GetParam("Trade.LoginRet", value);
  // value still held "T002", so this also proves that GetParam clears its output when there is no
  // text to give.
  EXPECT_EQ(value, "");  // a pointer has no text
  EXPECT_FALSE(host.GetData("Missing", read));
}

TEST_F(ModuleServiceTest, FoldersAreCreatedAndEndInASeparator) {
  const std::string app = folder.path().string() + "/";
  std::string path;
  host.GetAppPath(path);
  EXPECT_EQ(path, app);
  host.GetModulesPath(path);
  EXPECT_EQ(path, app + "Modules/");
  // Asking for the path is what creates the folder; nothing in the test made it.
  EXPECT_TRUE(std::filesystem::is_directory(path));

  host.GetUserPath(path);  // before any login
  EXPECT_EQ(path, app + "Users/");
  host.SetParam("Trade.TraderID", "T001");
  host.GetUserPath(path);
  EXPECT_EQ(path, app + "Users/T001/");
  EXPECT_TRUE(std::filesystem::is_directory(path));
  // Single market mode wins over the trader id, which is still T001 at this point.
  host.GetSystemConfig()->SingleMarketFlag = true;
  host.GetUserPath(path);
  EXPECT_EQ(path, app + "Users/Market/");
}

TEST_F(ModuleServiceTest, ATraderIdThatIsNoPlainFolderNameStaysInsideUsers) {
  const std::string users = folder.path().string() + "/Users/";
  rt::TSysLog log(folder.path().string() + "/Log/");
  host.SetLog(&log);
  // Steps up, the folder itself, names with either kind of separator and an absolute path. Each
  // falls back to the plain Users folder instead of becoming part of a path.
  for (const char* id : {"../Escaped", "..", ".", "a/b", "/tmp", "a\\b", "Users/../../Escaped"}) {
    host.SetParam("Trade.TraderID", id);
    std::string path;
    host.GetUserPath(path);
    EXPECT_EQ(path, users) << id;
  }
  log.Flush();
  // The log is a local and goes before the host does, so the host must let go of it first.
  host.SetLog(nullptr);
  EXPECT_FALSE(std::filesystem::exists(folder / "Escaped"));
  // "a/b" must not be half accepted by creating its first folder.
  EXPECT_FALSE(std::filesystem::exists(folder / "Users" / "a"));
  const std::string written = loggedText(folder);
  // The refused id is written to the log, so the fallback leaves a trace.
  EXPECT_NE(written.find("../Escaped"), std::string::npos) << written;

  // Only a name that is wholly "." or ".." is refused for its dots, and Chinese characters are
  // accepted.
  host.SetParam("Trade.TraderID", "交易员..01");  // dots inside a name are no step up
  std::string path;
  host.GetUserPath(path);
  EXPECT_EQ(path, users + "交易员..01/");
}

TEST_F(ModuleServiceTest, WindowCommandsReachTheMainWindowOnceItExists) {
  EXPECT_EQ(host.SendMainMessage(0, 2, 0), 0);  // no main window yet: nothing happens
  // Not kept for later: the list below begins with the screen title, so a window that appears
  // afterwards does not receive this action.
  host.RunAction("LockScreen");
  loop.processPending();

  MainWindowStandIn window;
  SetMainWindowHandle(window.handle());
  EXPECT_EQ(host.SendMainMessage(300, 2, 0), 42);
  EXPECT_EQ(host.SendMainMessage(1, 2, 0x123), 42);
  host.MaximizeScreen();
  host.RestoreScreen();
  host.ShowStatusText("已连接", true);
  host.ShowProgress(100, 30);
  host.Notify("新消息", true);
  host.NotifyText("no blink");
  // Cleared before the window, a local, is destroyed; otherwise later tests would send to a handle
  // that no longer exists.
  SetMainWindowHandle(0);

  using M = MainWindowStandIn::Message;
  // A third argument of 0 selects the screen title message, while 0x123 is itself sent as the
  // message number; the first two arguments travel as wParam and lParam. Maximise and restore
  // share one message and differ in lParam, 1 against 0.
  EXPECT_EQ(window.received, (std::vector<M>{{WM_HOST_SCREENTITLE, "", 300, 2},
                                             {0x123, "", 1, 2},
                                             {WM_HOST_MAXSCREEN, "", 0, 1},
                                             {WM_HOST_MAXSCREEN, "", 0, 0},
                                             {WM_HOST_STATUSTEXT, "已连接", 0, 1},
                                             {WM_HOST_PROGRESS, "", 100, 30}}));
  // The indicator still arrives although the main window handle was cleared above, because it was
  // posted to the window while the handle was set.
  loop.processPending();  // the posted indicator
  EXPECT_EQ(window.received.back(), (M{WM_HOST_NEWMESSAGE, "", 0, 0}));
  // Six messages sent at once and one posted: NotifyText adds no indicator.
  EXPECT_EQ(window.received.size(), 7u);
  // Both notifications reach the dialog seam, with or without the indicator.
  ASSERT_EQ(dialogs.requests().size(), 2u);
  EXPECT_EQ(dialogs.requests()[0].text, "新消息");
}

TEST_F(ModuleServiceTest, TwoQuickRunActionsRunBothInOrder) {
  MainWindowStandIn window;
  SetMainWindowHandle(window.handle());
  std::string name = "LockScreen";
  host.RunAction(name);
  // The caller's string changes before the loop has run, so each posted action must carry its own
  // copy of the text. With a shared buffer the first action would arrive as "Params".
  name = "Params";
  host.RunAction(name);
  // Also from a worker the action is queued behind the earlier ones, and the call returns without
  // waiting for the main thread, or the join would hang.
  std::thread([&] { host.RunAction("ReLogin"); }).join();
  loop.processPending();
  SetMainWindowHandle(0);
  using M = MainWindowStandIn::Message;
  EXPECT_EQ(window.received, (std::vector<M>{{WM_HOST_RUNACTION, "LockScreen", 0, 0},
                                             {WM_HOST_RUNACTION, "Params", 0, 0},
                                             {WM_HOST_RUNACTION, "ReLogin", 0, 0}}));
}

TEST_F(ModuleServiceTest, DialogsAndWaitsGoThroughTheSeam) {
  // Queues the reply for the question below, which comes back unchanged as the result of
  // ShowQuestion.
  dialogs.answer({7});
  EXPECT_EQ(host.ShowQuestion("继续?", 3), 7);
  host.ShowInfo("i");
  host.ShowSuccess("s");
  host.ShowError("e");
  host.ShowWait("请稍候", 500);
  host.HideWait(true);
  auto requests = dialogs.requests();
  // One request for each call, in call order: question, info, success, error, wait and hide. The
  // indexes below depend on that order.
  ASSERT_EQ(requests.size(), 6u);
  EXPECT_EQ(requests[0].kind, DialogKind::Question);
  EXPECT_EQ(requests[0].number, 3);
  EXPECT_EQ(dialogs.messages(DialogKind::Error), (std::vector<std::string>{"e"}));
  EXPECT_EQ(requests[4].what, platform::RecordingDialogSeam::What::ShowWait);
  // The seam records one number for each request: the second argument of ShowQuestion, and here
  // the 500 given to ShowWait.
  EXPECT_EQ(requests[4].number, 500);
  EXPECT_TRUE(requests[5].all);
}

// A module that hands over no configuration must not leave the host, and
// every module reading it, without one.
TEST_F(ModuleServiceTest, ANullConfigurationIsIgnored) {
  rt::TSystemConfig* own = host.GetSystemConfig();
  host.SetSystemConfig(nullptr);
  EXPECT_EQ(host.GetSystemConfig(), own);
  rt::TSystemConfig other;
  host.SetSystemConfig(&other);
  // The same object comes back, so the host keeps the address and not a copy.
  EXPECT_EQ(host.GetSystemConfig(), &other);
}

TEST(ModuleServiceStart, ReadsConfigAndParametersAndNeverTracesThePassword) {
  TempFolder folder;
  platform::testing::writeBytes(folder / "Config.ini", platform::toGbk("[System]\nAppTitle=测试\nSingleModeFlag=1\n"));
  // Must exist before the host, whose constructor already writes the trace that is examined here.
  platform::DebugOutputCapture trace;
  // Mode 0 sets no mode flag, so the single mode checked below comes from the file.
  TModuleService host({folder.path().string(), {"0", "User=u1", "Pass=topsecret"}, 0, nullptr});

  EXPECT_EQ(host.GetSystemConfig()->AppTitle, "测试");
  EXPECT_TRUE(host.GetSystemConfig()->SingleModeFlag);
  rt::TRunParams params;
  host.GetRunParams(params);
  // The password itself is kept and handed out in full; it is hidden in the trace alone.
  EXPECT_EQ(params.Pass, "topsecret");
  for (const auto& line : trace.messages()) EXPECT_EQ(line.find("topsecret"), std::string::npos) << line;
  // Without this the loop above would pass with no trace at all.
  ASSERT_FALSE(trace.messages().empty());

  std::string path;
  host.GetAppPath(path);  // the folder was given without its final separator
  EXPECT_EQ(path, folder.path().string() + "/");
  host.GetDataPath(path);
  EXPECT_EQ(path, folder.path().string() + "/Data/");

  std::string version;
  host.GetVersion(version);
  EXPECT_EQ(std::count(version.begin(), version.end(), '.'), 3);
  // Starts as a valid pointer, so the null below must have been written by the host.
  rt::IInterface* setIn = &host;
  host.GetSetInService(setIn);
  EXPECT_EQ(setIn, nullptr);  // started by itself
}

}  // namespace
}  // namespace shell
