// A module's check gives one answer whether it runs in the checker program or
// in a fork of this process, and a fork is made only while it is safe.
#include <chrono>
#include <cstdio>
#include <future>
#include <thread>

#include <gtest/gtest.h>

#include "shell/startup/module_check.h"
#include "shell/startup/tests/startup_fixture.h"

namespace shell {
namespace {

using namespace std::chrono_literals;

const std::string kNoChecker = "/nonexistent/ModuleCheck";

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

TEST_P(ModuleCheckTable, TheProgramAndAForkGiveOneAnswer) {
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

  const std::string ofProgram = CheckModuleLoads(byProgram(), path);
  const std::string ofFork = CheckModuleLoads(byFork(), path);

  if (c.answer) {
    EXPECT_EQ(ofProgram, c.answer);
  } else {
    EXPECT_NE(ofProgram.find("module.so"), std::string::npos) << ofProgram;
  }
  EXPECT_EQ(ofFork, ofProgram);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, ModuleCheckTable,
    ::testing::Values(CheckCase{"Loads", "fixture_good", ""},
                      CheckCase{"StaticConstructorThrows", "fixture_load_throws",
                                "module.so加载时发生异常:fixture static constructor failed"},
                      CheckCase{"StaticConstructorCrashes", "fixture_load_crashes",
                                "module.so加载时异常终止:Segmentation fault"},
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

}  // namespace
}  // namespace shell
