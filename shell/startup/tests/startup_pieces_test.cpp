// The pieces of the entry block: the instance mark, the updater's command
// line and the application's exception handler.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <cstring>
#include <stdexcept>
#include <thread>

#include "platform/core/user_only_folder.h"
#include "platform/data/field.h"
#include "platform/window/recording_dialog_seam.h"
#include "runtime/core/process_end.h"
#include "shell/core/process_exit.h"
#include "shell/startup/command_line.h"
#include "shell/startup/data_module.h"
#include "shell/startup/exit_handlers.h"
#include "shell/startup/relogin_action.h"
#include "shell/startup/single_instance.h"
#include "shell/startup/tests/startup_fixture.h"
#include "shell/startup/updater.h"

namespace shell {
namespace {

using ::testing::HasSubstr;
using testing::ProgramFolder;
namespace fs = std::filesystem;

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

// Another user plants a link where the lock file goes, to a file of theirs
// to be made or held.
TEST(InstanceMutex, NeverFollowsALinkWhereTheLockFileGoes) {
  ProgramFolder folder, elsewhere;
  const std::string planted = elsewhere.appPath() + "planted";
  fs::create_symlink(planted, folder.appPath() + InstanceMutexName("/opt/client/Client") + ".lock");
  TInstanceMutex instance(folder.appPath(), "/opt/client/Client");
  EXPECT_FALSE(instance.Owned());
  EXPECT_FALSE(fs::exists(planted));
}

TEST(InstanceMutex, LivesOnlyInAFolderOfTheUsersAlone) {
  ProgramFolder base;
  const std::string folder = base.appPath() + "Client-mark";
  struct Case {
    const char* name;
    std::function<void()> prepare;
    bool usable;
  };
  const Case cases[] = {
      {"missing: made for the user alone", [] {}, true},
      {"the user's alone", [&] { fs::create_directory(folder); fs::permissions(folder, fs::perms::owner_all); }, true},
      {"open to others",
       [&] {
         fs::create_directory(folder);
         fs::permissions(folder, fs::perms::all | fs::perms::sticky_bit);
       },
       false},
      {"a link to a folder of the user's",
       [&] {
         fs::create_directory(folder + "-real");
         fs::permissions(folder + "-real", fs::perms::owner_all);
         fs::create_directory_symlink(folder + "-real", folder);
       },
       false},
      {"a file", [&] { platform::testing::writeBytes(folder, ""); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder);
    fs::remove_all(folder + "-real");
    c.prepare();
    EXPECT_EQ(platform::makeUserOnlyFolder(folder), c.usable);
    if (c.usable) EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
  }
  // A folder another user made first (only root can make one for them here).
  fs::remove_all(folder);
  fs::create_directory(folder);
  fs::permissions(folder, fs::perms::owner_all);
  if (::geteuid() == 0 && ::chown(folder.c_str(), 65534, 65534) == 0) EXPECT_FALSE(platform::makeUserOnlyFolder(folder));
}

TEST(InstanceMutex, TheRuntimeFolderServesOnlyWhenItIsTheUsersAlone) {
  ProgramFolder runtime, shared;
  fs::permissions(runtime.appPath(), fs::perms::owner_all);
  EXPECT_EQ(InstanceMutexFolder(runtime.appPath().c_str(), shared.appPath()), runtime.appPath());
  const std::string own = shared.appPath() + "Client-" + std::to_string(::geteuid()) + "/";
  fs::permissions(runtime.appPath(), fs::perms::owner_all | fs::perms::others_all);
  EXPECT_EQ(InstanceMutexFolder(runtime.appPath().c_str(), shared.appPath()), own);
  EXPECT_EQ(InstanceMutexFolder(nullptr, shared.appPath()), own);
  EXPECT_EQ(fs::status(own).permissions(), fs::perms::owner_all);
  // No safe place: no mark, and a second instance starts all the same.
  fs::permissions(own, fs::perms::owner_all | fs::perms::group_all);
  EXPECT_EQ(InstanceMutexFolder(nullptr, shared.appPath()), "");
  EXPECT_FALSE(TInstanceMutex("", "/opt/client/Client").Owned());
}

TEST(CommandLine, ThePasswordIsTakenThenClearedInTheProcesssOwnCopy) {
  // One block, as the kernel lays the arguments out.
  char block[] = "Client\0" "0\0" "trader1\0" "-secret\0" "Quote";
  char* argv[] = {block, block + 7, block + 9, block + 17, block + 25, nullptr};
  EXPECT_THAT(TakeParameters(5, argv), ::testing::ElementsAre("0", "trader1", "-secret", "Quote"));
  EXPECT_EQ(std::string(block, sizeof block),
            std::string("Client\0" "0\0" "trader1\0" "\0\0\0\0\0\0\0\0" "Quote\0", sizeof block));
  EXPECT_THAT(TakeParameters(3, argv), ::testing::ElementsAre("0", "trader1")) << "no password: nothing to clear";
}

TEST(Updater, IsToldProcessCodeWindowAndProgram) {
  EXPECT_THAT(UpdaterArguments(4242, 17, "/opt/client/Client"),
              ::testing::ElementsAre("4242", "R3100", "17", "/opt/client/Client"));
  EXPECT_EQ(UpdaterPath("/opt/client/"), "/opt/client/Update");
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
  // The platform's error of a dataset that cannot be read is its database error.
  TDM::ApplicationException("TButton", platform::DataSetError("bad stream"));
  TDM::SetLog(nullptr);

  EXPECT_THAT(dialogs.messages(platform::DialogKind::Warning),
              ::testing::ElementsAre("<BR><RED>加载数据失败:</C>early", "<BR><RED>加载数据失败:</C>table locked",
                                     "<BR><RED>加载数据失败:</C>bad stream"));
  const std::string text = folder.dayLog(log);
  EXPECT_THAT(text, HasSubstr("TButton系统错误[EDatabaseError]:table locked"));
  EXPECT_THAT(text, HasSubstr("TButton系统错误[EDatabaseError]:bad stream"));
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

struct EndCase {
  const char* name;
  void (*end)();
  std::function<bool(int)> exitStatus;
  const char* reason;  // the last line that says why it ended; empty: none
};

// The case name stands for the case in test names, which stay the same on every run.
void PrintTo(const EndCase& c, std::ostream* out) { *out << c.name; }

// Ends the process: the signal's handling does it from its own thread.
[[noreturn]] void signalAndWait(int signal) {
  ::kill(::getpid(), signal);
  for (int i = 0; i < 1000; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::_Exit(99);  // the signal was lost
}

[[noreturn]] void throwUncaught() {
  // Nobody catches it on its thread: std::terminate, with the exception current.
  std::thread([] { throw std::runtime_error("行情中断"); }).join();
  std::_Exit(99);
}

class ProcessEnds : public ::testing::TestWithParam<EndCase> {};

// A module's own log, written by its end work: a file that says it ran.
void moduleEndWork() {
  std::ofstream(std::string(std::getenv("EXIT_LOG_FOLDER")) + "module-log") << "written";
}

// The last words before any end reach the day log and the modules' own logs,
// whether the shell ends the process, a module does, or nobody chose to.
TEST_P(ProcessEnds, WriteTheLogFirst) {
  const EndCase& c = GetParam();
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process: the log thread runs in it
  ProgramFolder folder;
  // The child runs this test again: it keeps the parent's folder.
  setenv("EXIT_LOG_FOLDER", folder.appPath().c_str(), 0);
  auto lastWords = [] {
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);  // the crashes here are meant
    InstallExitHandlers();
    auto* log = new rt::TSysLog(std::string(std::getenv("EXIT_LOG_FOLDER")) + "Logs/");
    SetExitLog(log);
    rt::AtProcessEnd(moduleEndWork);
    log->AddLog(rt::lgError, "最后的话");
  };
  EXPECT_EXIT((lastWords(), c.end()), c.exitStatus, "");
  unsetenv("EXIT_LOG_FOLDER");
  EXPECT_TRUE(std::filesystem::exists(folder.appPath() + "module-log")) << "the modules' end work did not run";

  const std::string text = writtenLog(folder);
  EXPECT_THAT(text, HasSubstr("最后的话"));
  if (*c.reason) {
    EXPECT_THAT(text, HasSubstr(c.reason));
  }
  // One line says why, never two.
  EXPECT_EQ(text.find("程序"), text.rfind("程序"));
}

INSTANTIATE_TEST_SUITE_P(
    Ends, ProcessEnds,
    ::testing::Values(
        EndCase{"ByTheShell", [] { EndProcessNow(3); }, ::testing::ExitedWithCode(3), ""},
        EndCase{"ByAModule", [] { std::quick_exit(4); }, ::testing::ExitedWithCode(4), ""},
        EndCase{"UncaughtException", throwUncaught, ::testing::KilledBySignal(SIGABRT),
                "程序因未处理的异常终止:行情中断"},
        EndCase{"Sigterm", [] { signalAndWait(SIGTERM); }, ::testing::KilledBySignal(SIGTERM),
                "程序收到SIGTERM信号,退出"},
        EndCase{"Sigint", [] { signalAndWait(SIGINT); }, ::testing::KilledBySignal(SIGINT),
                "程序收到SIGINT信号,退出"},
        EndCase{"Crash", [] { std::raise(SIGSEGV); }, ::testing::KilledBySignal(SIGSEGV), "程序异常终止:SIGSEGV"}),
    [](const auto& info) { return std::string(info.param.name); });

// The new instance gets none of the old parameters: they held the password.
TEST(ProcessExit, ReLoginStartsTheProgramWithoutTheOldParameters) {
  GTEST_FLAG_SET(death_test_style, "fast");  // forked where it stands: same folder, and no log to write
  ProgramFolder folder;
  const std::string program = folder.appPath() + "Client";
  const std::string told = folder.appPath() + "arguments.txt";
  folder.write("Client", "#!/bin/sh\necho \"$#:$*\" > \"$0.tmp\" && mv \"$0.tmp\" \"" + told + "\"\n");
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  auto reLogin = [&] {
    auto* host = new TModuleService(THostStart{folder.appPath(), {"0", "trader1", "pw1"}, 0, nullptr});
    RestartProgram(*host, program);
  };
  EXPECT_EXIT(reLogin(), ::testing::ExitedWithCode(0), "");

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!std::filesystem::exists(told) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(platform::testing::readBytes(told), "0:\n");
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
