// The embedding program as its own process, sending each command over the
// local socket to a main window in this process: the modules get the ware
// commands, the window hides and shows again, and every send is answered.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>

#include "runtime/contract/message_service.h"
#include "shell/main_window/tests/main_window_fixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using shell::testing::MainWindowTest;

class EmbedProgramTest : public MainWindowTest {
 protected:
  // Runs the program with the arguments, its output into a file; the exit code once it ended.
  std::optional<int> run(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), EMBED_PROGRAM);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const std::string output = (folder_ / "embed-output.txt").string();
    const pid_t child = ::fork();
    if (child == 0) {
      const int fd = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      ::dup2(fd, 1);
      ::dup2(fd, 2);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    std::optional<int> code;
    // The window answers on this thread: pump until the program has ended (bounded).
    loop_.pumpUntil(
        [&] {
          int status = 0;
          if (::waitpid(child, &status, WNOHANG) == child) code = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
          return code.has_value();
        },
        std::chrono::seconds(20));
    if (!code) {
      ::kill(child, SIGKILL);
      ::waitpid(child, nullptr, 0);
    }
    return code;
  }
  std::string output() const { return platform::testing::readBytes(folder_ / "embed-output.txt"); }
};

TEST_F(EmbedProgramTest, EachCommandCrossesTheSocketAndTheModulesGetTheWareCommands) {
  shell::Tfrm_Main& window = make();
  shell::testing::TRecordingWindow receiver;
  messages_.RegisterMessage(receiver.handle(), rt::MSG_WARE_COMMAND);
  EXPECT_EQ(run({"--handle", std::to_string(window.handle()), "--label", "SHCU2606", "--bid", "78100", "--ask", "78150"}),
            0)
      << output();
  std::vector<std::string> texts;
  for (const auto& got : receiver.got) texts.push_back(got.text);
  EXPECT_THAT(texts, ElementsAre("WareID=CU2606", "WareID=CU2606\x01" "BuyPrice=78100\x01" "SalePrice=78150"));
  EXPECT_TRUE(window.isVisible()) << "hidden, then shown again";
  EXPECT_THAT(output(), HasSubstr("> <Trader><Order action=\"SpiritShow\"/></Trader>\n< result 0\n"));
}

TEST_F(EmbedProgramTest, ItFindsTheWindowByTheProgramsProcessAndSaysWhenThereIsNone) {
  shell::Tfrm_Main& window = make();
  EXPECT_EQ(run({"--pid", std::to_string(::getpid())}), 0) << output();
  EXPECT_THAT(output(), HasSubstr("Client window " + std::to_string(window.handle())));
  EXPECT_EQ(run({"--pid", "1", "--wait", "0"}), 1);
  EXPECT_THAT(output(), HasSubstr("no Client window found"));
}

}  // namespace
