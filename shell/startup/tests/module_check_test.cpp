// A module's check gives one answer whether it runs in the checker program or
// in a fork of this process, a fork is made only while it is safe, and a
// check shares nothing with its owner and never outlives it.
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <future>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "platform/core/tests/processes_mapping.h"
#include "shell/startup/module_check.h"
#include "shell/startup/tests/startup_fixture.h"

namespace shell {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

const std::string kNoChecker = "/nonexistent/ModuleCheck";

bool eventually(const std::function<bool()>& done, std::chrono::milliseconds bound) {
  const auto deadline = Clock::now() + bound;
  while (!done()) {
    if (Clock::now() > deadline) return false;
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

TModuleCheck byProgram() { return DefaultModuleCheck(); }

// With no checker program to run, an answer can only come from a fork.
TModuleCheck byFork() { return {kNoChecker, 30s, 1}; }

struct CheckCase {
  const char* name;
  const char* fixture;  // nullptr: a file that is not a shared object
  const char* answer;   // what the check says of "module.so"; nullptr: the loader's own words
};

void PrintTo(const CheckCase& c, std::ostream* out) { *out << c.name; }

class ModuleCheckTable : public ::testing::TestWithParam<CheckCase> {};

TEST_P(ModuleCheckTable, TheProgramAndAForkGiveOneAnswerAndTouchNothingOfOurs) {
  const CheckCase& c = GetParam();
  testing::ProgramFolder folder;
  const std::string path = folder.appPath() + "Plugins/module.so";
  if (c.fixture) {
    folder.place(c.fixture, "Plugins/module.so");
  } else {
    folder.write("Plugins/module.so", "not an ELF file");
  }
  // Left in this process's output buffer: a fork that flushed it would send it back as its answer.
  std::printf("output of the test program, not flushed yet ");
  // A pipe of ours, as the exit log's is Client's: handed to every child, and nothing may come through it.
  int ours[2];
  ASSERT_EQ(::pipe2(ours, O_NONBLOCK), 0);

  const std::string ofProgram = CheckModuleLoads(byProgram(), path);
  const std::string ofFork = CheckModuleLoads(byFork(), path);

  if (c.answer) {
    EXPECT_EQ(ofProgram, c.answer);
  } else {
    EXPECT_NE(ofProgram.find("module.so"), std::string::npos) << ofProgram;
  }
  EXPECT_EQ(ofFork, ofProgram);
  char got;
  EXPECT_EQ(::read(ours[0], &got, 1), -1) << "a check wrote into a descriptor of ours";
  ::close(ours[0]);
  ::close(ours[1]);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, ModuleCheckTable,
    ::testing::Values(CheckCase{"Loads", "fixture_good", ""},
                      CheckCase{"StaticConstructorThrows", "fixture_load_throws",
                                "module.so加载时发生异常:fixture static constructor failed"},
                      CheckCase{"StaticConstructorScribblesAndCrashes", "fixture_load_crashes",
                                "module.so加载时异常终止:Segmentation fault"},
                      CheckCase{"StaticConstructorEndsTheProcessWithZero", "fixture_load_exits",
                                "module.so加载时退出,退出码0"},
                      CheckCase{"NotASharedObject", nullptr, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ModuleCheckFork, ALoadThatNeverEndsIsRefusedAtItsBound) {
  testing::ProgramFolder folder;
  const std::string path = folder.place("fixture_load_hangs", "Plugins/module.so");
  EXPECT_EQ(CheckModuleLoads({kNoChecker, 300ms, 1}, path), "module.so加载超过300毫秒仍未完成");
}

TEST(ModuleCheckFork, WithMoreThreadsThanAllowedTheCheckerProgramRuns) {
  testing::ProgramFolder folder;
  const std::string path = folder.place("fixture_good", "Plugins/module.so");
  std::promise<void> end;
  std::thread other([done = end.get_future()] { done.wait(); });

  const std::string answer = CheckModuleLoads(byFork(), path);

  end.set_value();
  other.join();
  EXPECT_EQ(answer, "模块检查程序[" + kNoChecker + "]无法运行:No such file or directory");
}

struct Checker {
  const char* name;
  TModuleCheck (*check)(std::chrono::milliseconds bound);
};

void PrintTo(const Checker& c, std::ostream* out) { *out << c.name; }

const Checker kCheckers[] = {
    {"Program", [](std::chrono::milliseconds bound) { return TModuleCheck{DefaultModuleCheck().program, bound}; }},
    {"Fork", [](std::chrono::milliseconds bound) { return TModuleCheck{kNoChecker, bound, 1}; }},
};

class HangingCheck : public ::testing::TestWithParam<Checker> {
 protected:
  testing::ProgramFolder folder;
  const std::string path = folder.place("fixture_load_hangs", "Plugins/module.so");
};

// A check started ahead that nobody asks for ends by itself at its bound,
// and once asked, is refused at once rather than run again.
TEST_P(HangingCheck, EndsByItselfAtItsOwnBound) {
  TModuleChecks checks(GetParam().check(300ms));
  checks.Start({path});
  ASSERT_TRUE(eventually([&] { return !platform::testing::processesMapping(path).empty(); }, 5s)) << "never began";
  EXPECT_TRUE(eventually([&] { return platform::testing::processesMapping(path).empty(); }, 3s)) << "not by itself";
  const auto asked = Clock::now();
  EXPECT_EQ(checks.Result(path), "module.so加载超过300毫秒仍未完成");
  EXPECT_LT(Clock::now() - asked, 250ms) << "run again";
}

// The owner ends at once with a check running (a signal or a quick end: no
// destructor runs); the check ends with it, long before its own bound.
TEST_P(HangingCheck, EndsWithItsOwnerHoweverTheOwnerEnds) {
  // Orphans come to this process, so the check can be seen to end.
  ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
  const pid_t owner = ::fork();
  if (owner == 0) {
    TModuleChecks checks(GetParam().check(30s));
    checks.Start({path});
    std::this_thread::sleep_for(300ms);  // the check is under way
    ::_exit(0);
  }
  const auto start = Clock::now();
  int ended = 0;
  std::optional<int> checkStatus;
  while (Clock::now() - start < 10s && ended < 2) {
    int status = 0;
    const pid_t child = ::waitpid(-1, &status, WNOHANG);
    if (child > 0) {
      if (child != owner) checkStatus = status;
      ++ended;
    } else {
      std::this_thread::sleep_for(20ms);
    }
  }
  ::prctl(PR_SET_CHILD_SUBREAPER, 0);
  ASSERT_EQ(ended, 2) << "the check outlived its owner";
  ASSERT_TRUE(checkStatus);
  EXPECT_TRUE(WIFSIGNALED(*checkStatus) && WTERMSIG(*checkStatus) == SIGKILL);
  EXPECT_LT(Clock::now() - start, 5s);
}

INSTANTIATE_TEST_SUITE_P(ByEitherChecker, HangingCheck, ::testing::ValuesIn(kCheckers),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace shell
