// Client as a user starts it: a program folder with the stand-in system
// module, a good plug-in and two bad ones, against the testbed market.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/gbk.h"
#include "platform/core/tests/temp_folder.h"
#include "testbed/market/market_login.h"
#include "testbed/market/market_server.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using Clock = std::chrono::steady_clock;

constexpr auto kStartBound = std::chrono::seconds(20);

// A Client process of the test's own; killed by its id if still running at the end.
class ClientProcess {
 public:
  ClientProcess(const fs::path& folder, const std::vector<std::string>& arguments) : folder_(folder) {
    const std::string program = (folder / "Client").string();
    const std::string output = (folder / "client-output.txt").string();
    std::vector<std::string> texts{program};
    texts.insert(texts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& text : texts) argv.push_back(text.data());
    argv.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
      const int fd = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      ::dup2(fd, 1);
      ::dup2(fd, 2);
      ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
      ::setenv("LD_LIBRARY_PATH", BIN_DIR, 1);  // the program folder holds Client, not the shared libraries
      ::execv(program.c_str(), argv.data());
      ::_exit(127);
    }
  }
  ~ClientProcess() {
    if (running()) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }

  // The exit code once it ended within the bound; nothing while it runs.
  std::optional<int> waitExit(std::chrono::milliseconds bound) {
    const auto deadline = Clock::now() + bound;
    do {
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (Clock::now() < deadline);
    return std::nullopt;
  }
  bool running() const { return pid_ > 0; }
  std::string output() const { return platform::testing::readBytes(folder_ / "client-output.txt"); }

 private:
  fs::path folder_;
  pid_t pid_ = -1;
};

class ClientEndToEnd : public ::testing::Test {
 protected:
  ClientEndToEnd() {
    server_.serveLogin(std::make_shared<testbed::MarketLogin>(
        std::vector<testbed::MarketTrader>{{"trader1", "pw1", "F001", "测试会员一", "张三"}}));
    copy(CLIENT_PATH, "Client");
    copy(COREBAY_PATH, "Corebay.so");
    copy(FIXTURE_GOOD, "Plugins/Fixture.so");
    copy(FIXTURE_NO_VERSION, "Plugins/bad/NoVersion.so");
    copy(FIXTURE_WRONG_VERSION, "Plugins/bad/OldVersion.so");
    write("Config.ini", platform::toGbk("[System]\r\nAppTitle=交易客户端测试\r\n"));
    write("Modules/Modules.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Modules/>\n");
    write("Network.xml",
          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Network>\n"
          "  <Server Kind=\"Trade\" Name=\"交易服务器\" ShowTray=\"True\" KeepOnLine=\"5000\" ConnectTimeOut=\"3000\">\n"
          "    <Host IP=\"127.0.0.1\" Port=\"" +
              std::to_string(server_.port()) + "\"/>\n  </Server>\n</Network>\n");
  }

  void copy(const char* from, const std::string& to) {
    fs::create_directories((folder_ / to).parent_path());
    fs::copy_file(from, folder_ / to);
  }
  void write(const std::string& name, const std::string& bytes) {
    fs::create_directories((folder_ / name).parent_path());
    platform::testing::writeBytes(folder_ / name, bytes);
  }
  std::string dayLog() const {
    std::string all;
    std::error_code missing;
    for (const auto& entry : fs::directory_iterator(folder_ / "Logs", missing))
      all += platform::fromGbk(platform::testing::readBytes(entry.path()));
    return all;
  }
  // Waits (bounded) until the text stands in the day log; the log is written on its own thread.
  bool dayLogHolds(const std::string& text) const {
    const auto deadline = Clock::now() + kStartBound;
    while (dayLog().find(text) == std::string::npos) {
      if (Clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
  }
  std::vector<uint16_t> protocolsReceived() const {
    std::vector<uint16_t> out;
    for (const auto& in : server_.received()) out.push_back(in.packet.protocol);
    return out;
  }

  platform::testing::TempFolder folder_;
  testbed::MarketServer server_;
};

TEST_F(ClientEndToEnd, LogsInKeepsAliveAndTellsThePlugInOnce) {
  ClientProcess client(folder_.path(), {"0", "trader1", "pw1"});

  // The login, then (after the keep-alive interval) a heartbeat.
  ASSERT_TRUE(server_.waitReceived(2, kStartBound)) << client.output();
  EXPECT_THAT(protocolsReceived(), ::testing::ElementsAre(testbed::kLoginProtocol, testbed::kHeartbeatProtocol));
  const auto login = server_.received().front().packet.body;
  EXPECT_EQ(login, std::string("trader1") + testbed::kFieldSeparator + "pw1");

  EXPECT_EQ(platform::testing::readBytes(folder_ / "login_seen.txt"), "trader=trader1 firm=F001\n");
  EXPECT_TRUE(client.running()) << client.output();
  EXPECT_TRUE(dayLogHolds("NoVersion.so</C>不是有效的模块!")) << dayLog();
  EXPECT_TRUE(dayLogHolds("模块接口版本号与框架接口版本号不符!<BR>框架:1.0.20 模块:1.0.19")) << dayLog();
}

TEST_F(ClientEndToEnd, WrongPasswordShowsTheServersTextAndEndsWithAnError) {
  ClientProcess client(folder_.path(), {"0", "trader1", "wrong"});

  const std::optional<int> code = client.waitExit(kStartBound);
  ASSERT_TRUE(code.has_value()) << "still running";
  EXPECT_NE(*code, 0);
  EXPECT_THAT(client.output(), HasSubstr("[10001]用户名或密码错误!"));
  EXPECT_THAT(dayLog(), HasSubstr("[10001]用户名或密码错误!"));
  EXPECT_FALSE(fs::exists(folder_ / "login_seen.txt"));
}

TEST_F(ClientEndToEnd, WithoutTheSystemModuleTheStartUpEndsWithoutAWindow) {
  fs::remove(folder_ / "Corebay.so");
  ClientProcess client(folder_.path(), {"0", "trader1", "pw1"});

  // A window would keep the event loop, and the process, running.
  const std::optional<int> code = client.waitExit(kStartBound);
  ASSERT_TRUE(code.has_value()) << "still running";
  EXPECT_NE(*code, 0);
  EXPECT_THAT(client.output(), HasSubstr("初始化系统失败!原因:<BR><RED>缺少系统模块,系统无法正常启动!"));
  EXPECT_THAT(dayLog(), HasSubstr("初始化系统失败!原因:"));
  EXPECT_EQ(server_.connections(), 0);
}

}  // namespace
