/*
 * Drives TSysLogManager against files in a temporary folder and compares the bytes that reach the
 * disk. Records are handed over with AddLogInfo or AddLog and written later, so a test calls Flush
 * or lets the writer go out of scope before it reads. The checks cover line layout, several target
 * files, the order within one caller and the file mode.
 */
#include "plugins/financing/core/log_writer.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/core/gbk.h"
#include "platform/core/tests/temp_folder.h"

namespace loanwell {
namespace {

using platform::testing::readBytes;
using platform::testing::TempFolder;

TEST(LogWriter, WritesEachRecordAsOneLineWithItsBytesAsTheyStand) {
  TempFolder folder;
  const std::string file = (folder / "day.Log").string();
  {
    TSysLogManager writer;
    writer.AddLogInfo({TLogLevel::lgError, file, "2024-03-05 09:30:00", "连接失败\r\n第二行"});
    writer.AddLogInfo({TLogLevel::lgInfo, file, "2024-03-05 09:30:01", "ok"});
    writer.Flush();
  }
  // The literals are split where a digit follows \x01, because a hex escape takes in every hex
  // digit after it. A CR LF inside the message is kept, so the first record spreads over two lines
  // of the file.
  EXPECT_EQ(readBytes(folder / "day.Log"),
            "lgError\x01" "2024-03-05 09:30:00\x01" + platform::toGbk("连接失败") + "\r\n" + platform::toGbk("第二行") +
                "\r\nlgInfo\x01" "2024-03-05 09:30:01\x01ok\r\n");
}

TEST(LogWriter, AddLogStampsTheErrorLevelAndTheLocalTime) {
  TempFolder folder;
  TSysLogManager writer;
  writer.AddLog("x", (folder / "a.Log").string());
  writer.Flush();
  const std::string line = readBytes(folder / "a.Log");
  // The level and its separator fill offsets 0 to 7 and the 19 characters of time 8 to 26, so the
  // first dash is at 12, the blank at 18 and the next separator at 27. The size is asserted first
  // because these fixed offsets rely on it.
  ASSERT_EQ(line.size(), std::string("lgError\x01yyyy-mm-dd hh:nn:ss\x01x\r\n").size()) << line;
  EXPECT_EQ(line.substr(0, 8), "lgError\x01");
  EXPECT_EQ(line[12], '-');
  EXPECT_EQ(line[18], ' ');
  EXPECT_EQ(line.substr(27), "\x01x\r\n");
}

TEST(LogWriter, RecordsForSeveralFilesGoToTheirOwnAndBadOnesAreDropped) {
  TempFolder folder;
  TSysLogManager writer;
  writer.AddLog("one", (folder / "a.Log").string());
  // Neither the absent folder nor the blank name may stop the records queued after it.
  writer.AddLog("lost", (folder / "missing" / "b.Log").string());
  writer.AddLog("nowhere", "  ");
  writer.AddLog("two", (folder / "b.Log").string());
  writer.AddLog("three", (folder / "a.Log").string());
  writer.Flush();
  const std::string a = readBytes(folder / "a.Log");
  EXPECT_LT(a.find("one"), a.find("three"));
  EXPECT_NE(readBytes(folder / "b.Log").find("two"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}

TEST(LogWriter, KeepsEachCallersOrderAndWritesWhatIsQueuedWhenItStops) {
  TempFolder folder;
  const std::string file = (folder / "t.Log").string();
  constexpr int kThreads = 4, kLines = 200;
  {
    TSysLogManager writer;
    std::vector<std::thread> callers;
    for (int t = 0; t < kThreads; ++t)
      callers.emplace_back([&writer, &file, t] {
        for (int i = 0; i < kLines; ++i) writer.AddLog(std::to_string(t) + ":" + std::to_string(i), file);
      });
    for (auto& caller : callers) caller.join();
  }  // no Flush: stopping writes the rest
  const std::string all = readBytes(folder / "t.Log");
  // Lines of different threads may mix, so each thread has its own counter: 2:17 is right only
  // when next[2] is 17.
  std::vector<int> next(kThreads, 0);
  int lines = 0;
  for (std::size_t start = 0, end; (end = all.find("\r\n", start)) != std::string::npos; start = end + 2, ++lines) {
    const std::string line = all.substr(start, end - start);
    const std::string text = line.substr(line.rfind('\x01') + 1);
    const int t = std::stoi(text.substr(0, text.find(':')));
    EXPECT_EQ(std::stoi(text.substr(text.find(':') + 1)), next[t]++) << text;
  }
  EXPECT_EQ(lines, kThreads * kLines);
}

// The log names the trader: it is made for the user alone, whatever the umask
// lets others read, and one that others could read already is closed to them.
TEST(LogWriter, TheLogIsTheUsersAlone) {
  TempFolder folder;
  // The umask belongs to the whole process and applies when a file is created, so it is set before
  // the writer starts and put back once the writer is gone.
  const mode_t umask = ::umask(022);
  platform::testing::writeBytes(folder / "old.Log", "");
  std::filesystem::permissions(folder / "old.Log", std::filesystem::perms(0644));
  {
    TSysLogManager writer;
    writer.AddLog("trader T001", (folder / "new.Log").string());
    writer.AddLog("trader T001", (folder / "old.Log").string());
    writer.Flush();
  }
  ::umask(umask);
  for (const char* name : {"new.Log", "old.Log"})
    EXPECT_EQ(std::filesystem::status(folder / name).permissions(), std::filesystem::perms(0600)) << name;
}

}  // namespace
}  // namespace loanwell
