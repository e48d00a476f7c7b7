// The pieces of the entry block: the instance mark, the updater's command
// line, starting a detached program, and the application's exception handler.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>
#include <thread>

#include "platform/window/recording_dialog_seam.h"
#include "shell/startup/data_module.h"
#include "shell/startup/detached_process.h"
#include "shell/startup/process_exit.h"
#include "shell/startup/relogin_action.h"
#include "shell/startup/single_instance.h"
#include "shell/startup/tests/startup_fixture.h"
#include "shell/startup/updater.h"

namespace shell {
namespace {

using ::testing::HasSubstr;
using testing::ProgramFolder;

TEST(InstanceMutex, NamedByTheProgramPathsMd5AndHeldByTheFirstInstanceOnly) {
  EXPECT_EQ(InstanceMutexName(""), "D41D8CD98F00B204E9800998ECF8427E");
  EXPECT_EQ(InstanceMutexName("/opt/client/Client"), InstanceMutexName("/opt/client/Client"));
  EXPECT_NE(InstanceMutexName("/opt/client/Client"), InstanceMutexName("/opt/client2/Client"));

  ProgramFolder folder;
  TInstanceMutex first(folder.appPath(), "/opt/client/Client");
  EXPECT_TRUE(first.Owned());
  EXPECT_EQ(first.FileName(), folder.appPath() + InstanceMutexName("/opt/client/Client") + ".lock");
  {
    // A second instance finds the mark held; it starts all the same.
    TInstanceMutex second(folder.appPath(), "/opt/client/Client");
    EXPECT_FALSE(second.Owned());
  }
  EXPECT_TRUE(first.Owned());
}

TEST(Updater, IsToldProcessCodeWindowAndProgram) {
  EXPECT_THAT(UpdaterArguments(4242, 17, "/opt/client/Client"),
              ::testing::ElementsAre("4242", "R3100", "17", "/opt/client/Client"));
  EXPECT_EQ(UpdaterPath("/opt/client/"), "/opt/client/Update");
}

TEST(DetachedProcess, RunsOnItsOwnAndReportsAProgramThatCannotStart) {
  ProgramFolder folder;
  const std::string mark = folder.appPath() + "ran.txt";
  ASSERT_TRUE(SpawnDetached("/bin/sh", {"-c", "echo started > \"$0\"", mark}));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!std::filesystem::exists(mark) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(std::filesystem::exists(mark));
  EXPECT_FALSE(SpawnDetached(folder.appPath() + "no-such-program", {}));
  EXPECT_EQ(errno, ENOENT);
}

// Named as the database layer names its error; a subclass is only logged.
struct EDatabaseError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
struct EDatabaseErrorDetail : EDatabaseError {
  using EDatabaseError::EDatabaseError;
};

TEST(ApplicationException, OnlyAnExactDatabaseErrorIsShownEveryErrorIsLogged) {
  ProgramFolder folder;
  rt::TSysLog log(folder.appPath() + "Logs/");
  platform::RecordingDialogSeam dialogs;
  platform::ScopedDialogSeam seam(dialogs);

  // Before the log exists nothing is logged; a database error is still shown.
  TDM::ApplicationException("TButton", EDatabaseError("early"));
  TDM::ApplicationException("TButton", std::runtime_error("early other"));
  EXPECT_THAT(dialogs.messages(platform::DialogKind::Warning),
              ::testing::ElementsAre("<BR><RED>加载数据失败:</C>early"));

  TDM::SetLog(&log);
  TDM::ApplicationException("TButton", EDatabaseError("table locked"));
  TDM::ApplicationException("", EDatabaseErrorDetail("row gone"));
  TDM::ApplicationException("", std::runtime_error("other"));
  TDM::SetLog(nullptr);

  EXPECT_THAT(dialogs.messages(platform::DialogKind::Warning),
              ::testing::ElementsAre("<BR><RED>加载数据失败:</C>early", "<BR><RED>加载数据失败:</C>table locked"));
  const std::string text = folder.dayLog(log);
  EXPECT_THAT(text, HasSubstr("TButton系统错误[EDatabaseError]:table locked"));
  EXPECT_THAT(text, HasSubstr("系统错误[EDatabaseErrorDetail]:row gone"));
  EXPECT_THAT(text, HasSubstr("系统错误[runtime_error]:other"));
  EXPECT_THAT(text, ::testing::Not(HasSubstr("early")));
}

// What a child process left in the folder's day log.
std::string writtenLog(const ProgramFolder& folder) {
  std::string text;
  for (const auto& entry : std::filesystem::directory_iterator(folder.appPath() + "Logs"))
    text += platform::fromGbk(platform::testing::readBytes(entry.path()));
  return text;
}

// The last words before a deliberate end reach the day log, whether the shell
// ends the process or a module does.
TEST(ProcessExit, DeliberateEndsWriteTheLogFirst) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process: the log thread runs in it
  ProgramFolder folder;
  // The child runs this test again: it keeps the parent's folder.
  setenv("EXIT_LOG_FOLDER", folder.appPath().c_str(), 0);
  auto lastWords = [](const std::string& text) {
    auto* log = new rt::TSysLog(std::string(std::getenv("EXIT_LOG_FOLDER")) + "Logs/");
    SetExitLog(log);
    log->AddLog(rt::lgError, text);
  };
  EXPECT_EXIT((lastWords("外壳退出"), EndProcessNow(3)), ::testing::ExitedWithCode(3), "");
  EXPECT_EXIT((lastWords("模块退出"), std::quick_exit(4)), ::testing::ExitedWithCode(4), "");
  unsetenv("EXIT_LOG_FOLDER");

  const std::string text = writtenLog(folder);
  EXPECT_THAT(text, HasSubstr("外壳退出"));
  EXPECT_THAT(text, HasSubstr("模块退出"));
}

// A re-login whose new instance cannot start leaves the reason in the log.
TEST(ProcessExit, ReLoginThatCannotStartTheProgramLogsWhy) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  ProgramFolder folder;
  setenv("EXIT_LOG_FOLDER", folder.appPath().c_str(), 0);
  auto restartMissing = [] {
    const std::string appPath = std::getenv("EXIT_LOG_FOLDER");
    auto* log = new rt::TSysLog(appPath + "Logs/");
    SetExitLog(log);
    auto* host = new TModuleService(THostStart{appPath, {}, 0, nullptr});
    host->SetLog(log);
    RestartProgram(*host, appPath + "Moved");
  };
  EXPECT_EXIT(restartMissing(), ::testing::ExitedWithCode(1), "");
  unsetenv("EXIT_LOG_FOLDER");

  EXPECT_THAT(writtenLog(folder), HasSubstr("重新登录时无法启动程序[" + folder.appPath() + "Moved]:" + std::strerror(ENOENT)));
}

}  // namespace
}  // namespace shell
