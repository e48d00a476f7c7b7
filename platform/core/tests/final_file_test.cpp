// Final files never go through a link another user planted where they are
// written; links the user (or the folder's owner) made still lead on.
#include "platform/core/final_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "platform/core/tests/planted_link.h"
#include "platform/core/tests/temp_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Appends through the descriptor. A refused link throws on opening, before a byte is written.
void append(const fs::path& file, const std::string& text) {
  const int fd = openFinalFileForAppend(file, 0600);
  ASSERT_EQ(::write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  ::close(fd);
}

// The text goes to the side file first, and place() then puts it under the final name. Without
// place() the old file stays.
void replace(const fs::path& file, const std::string& text) {
  ReplacingFile replacing(file);
  testing::writeBytes(replacing.side(), text);
  replacing.place();
}

// One way to write a final file. Both ways share this signature, so each parameterised test runs
// on appending and on replacing; the name becomes part of the test's name.
struct Writer {
  const char* name;
  void (*write)(const fs::path& file, const std::string& text);
};

// Gives each test two fresh folders: one where the writing is asked for, and one for the files
// that links lead to.
class FinalFileWriters : public ::testing::TestWithParam<Writer> {
 protected:
  testing::TempFolder folder, elsewhere;
};

TEST_P(FinalFileWriters, ALinkTheUserMadeLeadsOnThroughAChain) {
  // Starts empty, so that appending and replacing both leave exactly "text".
  testing::writeBytes(elsewhere / "real.txt", "");
  fs::create_symlink(elsewhere / "real.txt", folder / "middle.txt");
  fs::create_symlink("middle.txt", folder / "file.txt");  // relative to its folder
  GetParam().write(folder / "file.txt", "text");
  EXPECT_EQ(testing::readBytes(elsewhere / "real.txt"), "text");
  EXPECT_TRUE(fs::is_symlink(folder / "file.txt"));
  // The two entries are the links themselves; a side file left behind would be a third.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2) << "no side file";
}

TEST_P(FinalFileWriters, ALinkAnotherUserPlantedIsRefusedAndNeverFollowed) {
  testing::writeBytes(elsewhere / "victim", "keep");
  if (!testing::plantLink(elsewhere / "victim", folder / "file.txt"))
    GTEST_SKIP() << "only root can hand a link to another user";
  // Straight at the name, and at the end of a chain the user began.
  fs::create_symlink(folder / "file.txt", folder / "own.txt");
  for (const char* name : {"file.txt", "own.txt"}) {
    try {
      // Must throw: reaching the next line is the failure.
      GetParam().write(folder / name, "stolen");
      ADD_FAILURE() << name << " was written";
    } catch (const FileWriteError& error) {
      // The message names the planted link file.txt in both rounds, even when the write was asked
      // for through own.txt.
      EXPECT_THAT(error.what(), HasSubstr("未写入" + (folder / name).string() + ":它是另一用户(uid 65534)放置的链接"));
    }
  }
  EXPECT_EQ(testing::readBytes(elsewhere / "victim"), "keep");
  EXPECT_TRUE(fs::is_symlink(folder / "file.txt"));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2) << "no side file";
}

INSTANTIATE_TEST_SUITE_P(AppendAndReplace, FinalFileWriters,
                         ::testing::Values(Writer{"Append", append}, Writer{"Replace", replace}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FinalFile, ALinkOfTheFoldersOwnerIsFollowedAndALoopIsRefused) {
  testing::TempFolder folder, elsewhere;
  testing::writeBytes(elsewhere / "shared.ini", "");
  // A folder of another user, where that user's link leads on like one's own.
  fs::create_symlink(elsewhere / "shared.ini", folder / "shared.ini");
  // chown hands over the folder, while lchown changes the link itself; chown there would follow it
  // and change shared.ini instead.
  if (::chown(folder.path().c_str(), testing::kOtherUser, testing::kOtherUser) != 0 ||
      ::lchown((folder / "shared.ini").c_str(), testing::kOtherUser, testing::kOtherUser) != 0)
    GTEST_SKIP() << "only root can hand files to another user";
  EXPECT_EQ(finalFileTarget(folder / "shared.ini"), elsewhere / "shared.ini");

  fs::create_symlink("b", elsewhere / "a");
  // a leads to b and b back to a, so following them never reaches a file and has to end in an
  // error.
  fs::create_symlink("a", elsewhere / "b");
  EXPECT_THROW(finalFileTarget(elsewhere / "a"), FileWriteError);
}

TEST(FinalFile, AFailedWriteLeavesTheOldFileAndNoSideFile) {
  testing::TempFolder folder;
  testing::writeBytes(folder / "book.xlsx", "old");
  {
    // Leaves the scope without place(), as a writer that fails halfway would: the destructor has
    // to remove the side file.
    ReplacingFile replacing(folder / "book.xlsx");
    testing::writeBytes(replacing.side(), "half");
  }
  EXPECT_EQ(testing::readBytes(folder / "book.xlsx"), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
  // Here the constructor itself throws, so a missing folder is reported before the caller writes
  // anything.
  EXPECT_THROW(ReplacingFile(folder / "missing" / "book.xlsx"), FileWriteError);
}

}  // namespace
}  // namespace platform
