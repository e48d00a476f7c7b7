#include "runtime/core/sys_log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/debug_output.h"
#include "platform/core/event.h"
#include "platform/core/gbk.h"
#include "platform/core/problem_report.h"

namespace fs = std::filesystem;

namespace {

class SysLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("sys_log_test_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  std::string logFolder() const { return (root_ / "App" / "Logs").string() + "/"; }
  std::string fileBytes(const std::string& name) const {
    std::ifstream in(logFolder() + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  fs::path root_;
  platform::ManualClock clock_{0, {2026, 3, 4, 9, 5, 7, 89}};
  platform::ScopedClock installed_{clock_};
};

TEST_F(SysLogTest, WritesExactBytesInAFolderItCreates) {
  platform::DebugOutputCapture capture;
  {
    rt::TSysLog log(logFolder());
    EXPECT_TRUE(log.Error("first\r\nsecond"));
    EXPECT_TRUE(log.Error(""));
    EXPECT_TRUE(log.Error("a\nb\nc"));
    log.Flush();
    EXPECT_EQ(fileBytes("2026-03-04.log"),
              "09:05:07.089 first\r\n"
              "                  second\r\n"
              "09:05:07.089 \r\n"
              "09:05:07.089 a\r\n"
              "                  b\r\n"
              "                  c\r\n");
    // As the other threads of Client say it: one blank before the id.
    EXPECT_EQ(capture.messages().front(), "SYS TSysLog ThreadID " + std::to_string(log.ThreadID()));
  }
  EXPECT_EQ(capture.messages().at(1), "[lgError] first\r\nsecond");
}

// The log names the trader and what they did: for the user alone, also a
// day's log an older version left readable by all.
TEST_F(SysLogTest, TheDayLogIsTheUsersAlone) {
  const auto userOnly = fs::perms::owner_read | fs::perms::owner_write;
  fs::create_directories(logFolder());
  std::ofstream(logFolder() + "2026-03-04.log") << "older\r\n";
  fs::permissions(logFolder() + "2026-03-04.log", userOnly | fs::perms::group_read | fs::perms::others_read);
  rt::TSysLog log(logFolder());
  EXPECT_TRUE(log.Error("today"));
  log.Flush();
  EXPECT_EQ(fs::status(logFolder() + "2026-03-04.log").permissions(), userOnly);
  EXPECT_EQ(fileBytes("2026-03-04.log"), "older\r\n09:05:07.089 today\r\n");
  clock_.advance(24 * 3600 * 1000);
  EXPECT_TRUE(log.Error("tomorrow"));
  log.Flush();
  EXPECT_EQ(fs::status(logFolder() + "2026-03-05.log").permissions(), userOnly);
}

TEST_F(SysLogTest, InfoAndDebugAreNeitherWrittenNorTraced) {
  rt::TSysLog log(logFolder());
  platform::DebugOutputCapture capture;
  EXPECT_TRUE(log.Info("info"));
  EXPECT_TRUE(log.Debug("debug"));
  EXPECT_TRUE(log.InfoFmt("%d", 1));
  EXPECT_TRUE(log.ErrorFmt("%s failed: %d", "connect", 10061));
  log.Flush();
  EXPECT_EQ(fileBytes("2026-03-04.log"), "09:05:07.089 connect failed: 10061\r\n");
  EXPECT_EQ(capture.messages(), std::vector<std::string>{"[lgError] connect failed: 10061"});
}

TEST_F(SysLogTest, TextIsGbkOnDisk) {
  rt::TSysLog log(logFolder());
  log.Error("连接失败");
  log.Flush();
  EXPECT_EQ(fileBytes("2026-03-04.log"), platform::toGbk("09:05:07.089 连接失败\r\n"));
}

// The program reports encoding losses to this log: the writer's own loss must
// not come back as a new entry, which would hold the same character and feed
// itself for ever, longer each time.
TEST_F(SysLogTest, ACharacterGbkCannotHoldIsWrittenAsAQuestionMarkOnce) {
  rt::TSysLog log(logFolder());
  platform::setProblemReporter([&log](const std::string& text) { log.AddLog(rt::lgError, text); });
  log.Error("\xF0\x9F\x98\x80 lost");
  log.Flush();
  log.Flush();
  platform::setProblemReporter(nullptr);
  EXPECT_EQ(fileBytes("2026-03-04.log"), "09:05:07.089 ? lost\r\n");
}

TEST_F(SysLogTest, FirstEntryAfterMidnightStartsANewFile) {
  clock_.setLocal({2026, 3, 4, 23, 59, 59, 999});
  rt::TSysLog log(logFolder());
  log.Error("late");
  log.Flush();
  clock_.advance(2);
  log.Error("early");
  log.Flush();
  EXPECT_EQ(fileBytes("2026-03-04.log"), "23:59:59.999 late\r\n");
  EXPECT_EQ(fileBytes("2026-03-05.log"), "00:00:00.001 early\r\n");
}

// A log nobody can write is told once, on stderr and to the program, not lost
// in silence; once it writes again, the next failure is told again.
TEST_F(SysLogTest, UnwritableFolderDropsTheBatchIsReportedOnceAndTheWriterGoesOn) {
  // A file where the folder should be: the folder cannot be made.
  fs::create_directories(root_ / "App");
  std::ofstream(root_ / "App" / "Logs") << "in the way";
  rt::TSysLog log(logFolder());
  std::vector<std::string> reports;
  log.SetWriteFailureReport([&](const std::string& text) { reports.push_back(text); });
  platform::DebugOutputCapture capture;
  ::testing::internal::CaptureStderr();
  log.Error("lost");
  log.Flush();
  log.Error("lost again");
  log.Flush();
  const std::string told = ::testing::internal::GetCapturedStderr();
  ASSERT_EQ(capture.messages().size(), 4u);
  EXPECT_NE(capture.messages()[1].find("SYS TSysLog dropped 1 entries"), std::string::npos);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find(logFolder() + "2026-03-04.log"), std::string::npos) << reports[0];
  EXPECT_EQ(told, reports[0] + "\n");

  fs::remove(root_ / "App" / "Logs");
  log.Error("kept");
  log.Flush();
  EXPECT_EQ(fileBytes("2026-03-04.log"), "09:05:07.089 kept\r\n");

  // A folder where the day file should be: it cannot be opened.
  fs::remove(logFolder() + "2026-03-04.log");
  fs::create_directory(logFolder() + "2026-03-04.log");
  log.Error("lost later");
  log.Flush();
  EXPECT_EQ(reports.size(), 2u);
}

// Runs a hook the first time the writer asks the time, that is while it writes a batch.
class HookedClock final : public platform::Clock {
 public:
  HookedClock(platform::Clock& inner, std::function<void()> hook) : inner_(inner), hook_(std::move(hook)) {}
  uint32_t tickMs() const override { return inner_.tickMs(); }
  platform::LocalTime localNow() const override {
    std::call_once(once_, hook_);
    return inner_.localNow();
  }
  void sleepMs(uint32_t ms) override { inner_.sleepMs(ms); }

 private:
  platform::Clock& inner_;
  std::function<void()> hook_;
  mutable std::once_flag once_;
};

TEST_F(SysLogTest, EntryAddedWhileABatchIsWrittenFollowsInTheNextBatch) {
  rt::TSysLog log(logFolder());
  // Added from another thread mid-write: a writer that kept the queue locked
  // while writing would hang here, one that cleared the queue would lose it.
  HookedClock hooked(clock_, [&] { std::thread([&] { log.Error("during"); }).join(); });
  platform::ScopedClock installed(hooked);
  log.Error("before");
  log.Flush();
  log.Flush();
  EXPECT_EQ(fileBytes("2026-03-04.log"), "09:05:07.089 before\r\n09:05:07.089 during\r\n");
}

// The process's last flush must not hang on a writer that cannot finish.
TEST_F(SysLogTest, ABoundedFlushGivesUpOnAWriterThatIsStuck) {
  rt::TSysLog log(logFolder());
  platform::Event release{platform::Event::Reset::Manual};
  HookedClock hooked(clock_, [&] { release.wait(); });  // stuck in the middle of a batch
  platform::ScopedClock installed(hooked);
  log.Error("stuck");
  EXPECT_FALSE(log.Flush(std::chrono::milliseconds(20)));
  release.set();
  EXPECT_TRUE(log.Flush(std::chrono::seconds(10)));
  EXPECT_EQ(fileBytes("2026-03-04.log"), "09:05:07.089 stuck\r\n");
}

TEST_F(SysLogTest, EntriesStillQueuedAreWrittenWhenTheLogGoes) {
  {
    rt::TSysLog log(logFolder());
    for (int i = 0; i < 50; ++i) log.Error(std::to_string(i));
  }
  std::string expected;
  for (int i = 0; i < 50; ++i) expected += "09:05:07.089 " + std::to_string(i) + "\r\n";
  EXPECT_EQ(fileBytes("2026-03-04.log"), expected);
}

}  // namespace
