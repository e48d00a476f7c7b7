// The embedding program as its own process, sending each command over the
// local socket to a main window in this process: the modules get the ware
// commands, the window hides and shows again, and every send is answered;
// another user cannot keep the two apart, and a command whose send gave up
// while the window was busy is never carried out.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <regex>

#include "platform/window/tests/copy_data_squatter.h"
#include "platform/window/tests/socket_folders.h"
#include "runtime/contract/message_service.h"
#include "shell/main_window/tests/main_window_fixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using shell::testing::MainWindowTest;

class EmbedProgramTest : public MainWindowTest {
 protected:
  enum class Window { Serves, Busy };

  // Runs the program with the arguments, its output into a file; the exit
  // code once it ended. A busy window's thread handles nothing meanwhile.
  std::optional<int> run(std::vector<std::string> arguments, Window window = Window::Serves) {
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
    const auto ended = [&] {
      int status = 0;
      if (::waitpid(child, &status, WNOHANG) == child) code = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
      return code.has_value();
    };
    // The window answers on this thread: pump until the program has ended (bounded).
    if (window == Window::Serves) {
      loop_.pumpUntil(ended, std::chrono::seconds(20));
    } else {
      for (const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
           !ended() && std::chrono::steady_clock::now() < deadline;)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!code) {
      ::kill(child, SIGKILL);
      ::waitpid(child, nullptr, 0);
    }
    return code;
  }
  std::string output() const { return platform::testing::readBytes(folder_ / "embed-output.txt"); }
  std::vector<std::string> wareCommands() const {
    std::vector<std::string> texts;
    for (const auto& got : receiver_.got) texts.push_back(got.text);
    return texts;
  }
  shell::Tfrm_Main& makeWithWareReceiver() {
    shell::Tfrm_Main& window = make();
    messages_.RegisterMessage(receiver_.handle(), rt::MSG_WARE_COMMAND);
    return window;
  }

  shell::testing::TRecordingWindow receiver_;
};

class EmbedProgramOnItsOwnFolder : public EmbedProgramTest {
  platform::testing::TestRuntimeFolder runtime_;
};

TEST_F(EmbedProgramOnItsOwnFolder, EachCommandCrossesTheSocketAndTheModulesGetTheWareCommands) {
  shell::Tfrm_Main& window = makeWithWareReceiver();
  EXPECT_EQ(run({"--handle", std::to_string(window.handle()), "--label", "SHCU2606", "--bid", "78100", "--ask", "78150"}),
            0)
      << output();
  EXPECT_THAT(wareCommands(),
              ElementsAre("WareID=CU2606", "WareID=CU2606\x01" "BuyPrice=78100\x01" "SalePrice=78150"));
  EXPECT_TRUE(window.isVisible()) << "hidden, then shown again";
  EXPECT_THAT(output(), HasSubstr("> <Trader><Order action=\"SpiritShow\"/></Trader>\n< result 0 in "));
}

TEST_F(EmbedProgramOnItsOwnFolder, ItFindsTheWindowByTheProgramsProcessAndSaysWhenThereIsNone) {
  shell::Tfrm_Main& window = make();
  EXPECT_EQ(run({"--pid", std::to_string(::getpid())}), 0) << output();
  EXPECT_THAT(output(), HasSubstr("Client window " + std::to_string(window.handle())));
  EXPECT_EQ(run({"--pid", "1", "--wait", "0"}), 1);
  EXPECT_THAT(output(), HasSubstr("no Client window found"));
}

// The window is busy while the program sends: each send gives up at its
// limit, and none of the commands is carried out once the window is free.
TEST_F(EmbedProgramOnItsOwnFolder, ACommandWhoseSendGaveUpIsNeverCarriedOut) {
  shell::Tfrm_Main& window = makeWithWareReceiver();
  const std::string handle = std::to_string(window.handle());
  ASSERT_EQ(run({"--handle", handle, "--limit", "200"}, Window::Busy), 0) << output();
  const std::string said = output();
  const std::regex result("< result (-?\\d+) in (\\d+) ms");
  int sends = 0;
  for (auto at = std::sregex_iterator(said.begin(), said.end(), result); at != std::sregex_iterator(); ++at, ++sends) {
    EXPECT_EQ((*at)[1], "0") << said;
    EXPECT_LT(std::stoi((*at)[2]), 200 + 300) << said;
  }
  EXPECT_EQ(sends, 5) << said;
  loop_.pumpUntil([] { return false; }, std::chrono::milliseconds(500));
  EXPECT_THAT(wareCommands(), ::testing::IsEmpty());
  EXPECT_TRUE(window.isVisible()) << "the hide the program gave up on was carried out";

  EXPECT_EQ(run({"--handle", handle}), 0) << output();
  EXPECT_EQ(wareCommands().size(), 2u) << "the next run's, and only those";
}

// Another user made the user's first socket folder and took the window's
// name in the abstract namespace before Client ran: the program and the
// window still reach each other, and every command is answered.
class EmbedProgramBesideASquatter : public EmbedProgramTest {
 protected:
  platform::testing::SharedMachine machine_;
};

TEST_F(EmbedProgramBesideASquatter, ReachesTheWindowAndEveryCommandIsAnswered) {
  const platform::WindowHandle next = receiver_.handle() + 1;  // names run up: the window's is easy to guess
  platform::testing::Squatter squatter(next, machine_.ownSharedFolder());
  SKIP_UNLESS_SQUATTING(squatter);
  shell::testing::TRecordingWindow parent;  // the window's replies go to its parent
  host_->SetParam("ParentHandle", std::to_string(parent.handle()));
  shell::Tfrm_Main& window = makeWithWareReceiver();
  EXPECT_EQ(run({"--pid", std::to_string(::getpid()), "--wait", "2"}), 0) << output();
  const std::string said = output();
  EXPECT_THAT(said, HasSubstr("Client window " + std::to_string(window.handle())));
  EXPECT_THAT(wareCommands(),
              ElementsAre("WareID=CU2606", "WareID=CU2606\x01" "BuyPrice=78100\x01" "SalePrice=78150"));
  std::vector<std::string> replies;
  for (const auto& got : parent.got) replies.push_back(got.text);
  const std::string handleReply =
      "<Trader><Order action = \"SendMsgHandle\"  handle= \"" + std::to_string(window.handle()) + "\" /></Trader>";
  const std::string zero(1, '\0');
  EXPECT_THAT(replies, ElementsAre(handleReply + zero, handleReply + zero,
                                   "<Trader><Order action = \"SpiritStation\" value = \"0\"/></Trader>" + zero,
                                   "<Trader><Order action = \"SpiritStation\" value = \"1\"/></Trader>" + zero))
      << "at creation, then one for each command that has a reply";
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(squatter.end(), 0);
  EXPECT_EQ(squatter.output(), "listening\nreceived 0 bytes\n");
}

}  // namespace
