// The version the host reports: the build's for the running program, none
// for any other file.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/paths.h"
#include "shell/core/file_version.h"

namespace shell {
namespace {

TEST(FileVersionTest, TheRunningProgramCarriesTheBuildsVersion) {
  const std::string program = platform::programPath();
  const uint32_t most = GetFileVersionPart(program, 1), least = GetFileVersionPart(program, 2);
  // All ones is the answer for no version, so it is ruled out before the halves are taken apart.
  EXPECT_NE(most, 0xFFFFFFFFu);
  // Each part packs two 16-bit numbers, high half first: 0x00010002 in part 1 gives "1.2" as the
  // start of the text.
  const std::string expected = std::to_string(most >> 16) + "." + std::to_string(most & 0xFFFF) + "." +
                               std::to_string(least >> 16) + "." + std::to_string(least & 0xFFFF);
  std::string text;
  GetFileVersionText(text);
  EXPECT_EQ(text, expected);
}

TEST(FileVersionTest, AFileWithoutVersionOrAnotherPartGivesAllOnes) {
  EXPECT_EQ(GetFileVersionPart("/bin/sh", 1), 0xFFFFFFFFu);
  EXPECT_EQ(GetFileVersionPart("/nonexistent/Client", 2), 0xFFFFFFFFu);
  // Only parts 1 and 2 carry a version; the numbers on either side fail even for a file that has
  // one.
  EXPECT_EQ(GetFileVersionPart(platform::programPath(), 3), 0xFFFFFFFFu);
  EXPECT_EQ(GetFileVersionPart(platform::programPath(), 0), 0xFFFFFFFFu);
  // Both parts are all ones here, so each 16-bit half prints as 65535.
  EXPECT_EQ(FileVersionText("/bin/sh"), "65535.65535.65535.65535");
}

}  // namespace
}  // namespace shell
