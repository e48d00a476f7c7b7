#include "platform/core/file_bytes.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "platform/core/tests/temp_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

TEST(FileBytes, ReplacingKeepsLinksAndPermissions) {
  testing::TempFolder folder;
  testing::writeBytes(folder / "real.ini", "old");
  fs::permissions(folder / "real.ini", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_symlink(folder / "real.ini", folder / "link.ini");

  ASSERT_TRUE(writeFileBytes(folder / "link.ini", "new"));
  EXPECT_TRUE(fs::is_symlink(folder / "link.ini"));
  EXPECT_EQ(readFileBytes(folder / "real.ini"), "new");
  EXPECT_EQ(fs::status(folder / "real.ini").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // Nothing but the two names is left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2);
}

// Another user who can write to the folder plants links where a side file
// would go, as a process id and a count would name it, to a file of the victim's.
TEST(FileBytes, ASideFileNeverFollowsALinkPlantedWhereItWouldGo) {
  testing::TempFolder folder, elsewhere;
  testing::writeBytes(elsewhere / "victim", "keep");
  for (int n = 0; n < 64; ++n)
    fs::create_symlink(elsewhere / "victim",
                       folder / ("Config.ini.tmp" + std::to_string(::getpid()) + "_" + std::to_string(n)));

  ASSERT_TRUE(writeFileBytes(folder / "Config.ini", "new"));
  ASSERT_TRUE(writeFileBytes(folder / "Config.ini", "newer"));
  EXPECT_EQ(testing::readBytes(elsewhere / "victim"), "keep");
  EXPECT_FALSE(fs::is_symlink(folder / "Config.ini"));
  EXPECT_EQ(readFileBytes(folder / "Config.ini"), "newer");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 65) << "no side file left";
}

TEST(FileBytes, MissingFoldersAndFilesAreFailuresNotEmptyFiles) {
  testing::TempFolder folder;
  EXPECT_EQ(readFileBytes(folder / "missing"), std::nullopt);
  EXPECT_EQ(readFileBytes(folder.path()), std::nullopt);
  EXPECT_FALSE(writeFileBytes(folder / "no" / "file", "x"));
  ASSERT_TRUE(writeFileBytes(folder / "empty", ""));
  EXPECT_EQ(readFileBytes(folder / "empty"), "");
}

}  // namespace
}  // namespace platform
