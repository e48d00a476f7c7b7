// Starting a program that outlives this one, and handing it a secret that
// never stands on its command line.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/core/detached_process.h"
#include "platform/core/tests/temp_folder.h"

namespace platform {
namespace {

// Waits, bounded, for a file the detached program writes. It writes aside
// and renames, so the file is whole once it is there: on a loaded machine a
// reader could otherwise come between the writer's lines.
std::string awaitFile(const std::filesystem::path& file) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!std::filesystem::exists(file) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return testing::readBytes(file);
}

TEST(DetachedProcess, RunsOnItsOwnAndReportsAProgramThatCannotStart) {
  testing::TempFolder folder;
  const std::string mark = (folder / "ran.txt").string();
  ASSERT_TRUE(SpawnDetached("/bin/sh", {"-c", "echo started > \"$0.part\" && mv \"$0.part\" \"$0\"", mark}));
  EXPECT_EQ(awaitFile(mark), "started\n");
  EXPECT_FALSE(SpawnDetached((folder / "no-such-program").string(), {}));
  EXPECT_EQ(errno, ENOENT);
}

TEST(DetachedProcess, TheSecretArrivesThroughTheInheritedPipeAndArgumentsKeepTheirBlanks) {
  testing::TempFolder folder;
  const std::string out = (folder / "seen.txt").string();
  const DetachedSecret secret{"TEST_SECRET_FD", "pass word=1"};
  // The program writes its arguments and what the descriptor named in its environment holds.
  ASSERT_TRUE(SpawnDetached("/bin/sh", {"-c", "{ echo \"[$1]\"; cat <&\"$TEST_SECRET_FD\"; } > \"$0.part\" && mv \"$0.part\" \"$0\"", out, "trader one"},
                            &secret));
  EXPECT_EQ(awaitFile(out), "[trader one]\npass word=1");
}

TEST(InheritedSecret, IsReadOnceAndTheVariableGoes) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  ASSERT_EQ(::write(ends[1], "pw 1", 4), 4);
  ::close(ends[1]);
  ::setenv("TEST_TAKEN_FD", std::to_string(ends[0]).c_str(), 1);
  EXPECT_EQ(TakeInheritedSecret("TEST_TAKEN_FD"), "pw 1");
  EXPECT_EQ(std::getenv("TEST_TAKEN_FD"), nullptr);
  EXPECT_EQ(::fcntl(ends[0], F_GETFD), -1) << "the descriptor is closed";
  EXPECT_EQ(TakeInheritedSecret("TEST_TAKEN_FD"), std::nullopt);

  for (const char* bad : {"x", "1", "99999"}) {  // not a number, standard output, not open
    ::setenv("TEST_TAKEN_FD", bad, 1);
    EXPECT_EQ(TakeInheritedSecret("TEST_TAKEN_FD"), std::nullopt) << bad;
  }
}

}  // namespace
}  // namespace platform
