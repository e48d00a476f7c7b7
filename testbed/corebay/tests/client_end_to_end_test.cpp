// Client as a user starts it: a program folder with the stand-in system
// module, a good plug-in and three bad ones, against the testbed market.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/gbk.h"
#include "platform/core/tests/temp_folder.h"
#include "testbed/corebay/tests/client_process.h"
#include "testbed/market/market_login.h"
#include "testbed/market/market_server.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using testbed::testing::ClientProcess;

constexpr auto kStartBound = std::chrono::seconds(20);
// A password Qt would take for one of its own options.
constexpr const char* kPassword = "-reverse";

size_t occurrences(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

class ClientEndToEnd : public ::testing::Test {
 public:  // the refusal table prepares the folder through folder_
  ClientEndToEnd() {
    server_.serveLogin(std::make_shared<testbed::MarketLogin>(
        std::vector<testbed::MarketTrader>{{"trader1", kPassword, "F001", "测试会员一", "张三"}}));
    folder_.copy(FIXTURE_GOOD, "Plugins/Fixture.so");
    folder_.copy(FIXTURE_NO_VERSION, "Plugins/bad/NoVersion.so");
    folder_.copy(FIXTURE_WRONG_VERSION, "Plugins/bad/OldVersion.so");
    folder_.copy(FIXTURE_LOAD_THROWS, "Plugins/bad/Throws.so");
    folder_.writeTradeServer(server_.port(), true);
  }

  std::string dayLog() const { return folder_.dayLog(); }
  // Waits (bounded) until the text stands in the day log; the log is written on its own thread.
  bool dayLogHolds(const std::string& text) const {
    return testbed::testing::eventually([&] { return dayLog().find(text) != std::string::npos; }, kStartBound);
  }
  std::vector<uint16_t> protocolsReceived() const {
    std::vector<uint16_t> out;
    for (const auto& in : server_.received()) out.push_back(in.packet.protocol);
    return out;
  }

  testbed::testing::ProgramFolder folder_{BIN_DIR};
  testbed::MarketServer server_;
};

TEST_F(ClientEndToEnd, LogsInKeepsAliveAndTellsThePlugInOnce) {
  ClientProcess client(folder_.path(), {"0", "trader1"}, BIN_DIR, kPassword);

  // The login, then (after the keep-alive interval) a heartbeat.
  ASSERT_TRUE(server_.waitReceived(2, kStartBound)) << client.output();
  EXPECT_THAT(protocolsReceived(), ::testing::ElementsAre(testbed::kLoginProtocol, testbed::kHeartbeatProtocol));
  const auto login = server_.received().front().packet.body;
  EXPECT_EQ(login, std::string("trader1") + testbed::kFieldSeparator + kPassword);

  EXPECT_EQ(platform::testing::readBytes(folder_ / "login_seen.txt"), "trader=trader1 firm=F001\n");
  EXPECT_TRUE(client.running()) << client.output();
  // Each bad plug-in is logged once, the one that throws while it loads too.
  EXPECT_TRUE(dayLogHolds("Throws.so加载时发生异常:fixture static constructor failed")) << dayLog();
  const std::string log = dayLog();
  EXPECT_EQ(occurrences(log, "NoVersion.so</C>不是有效的模块!"), 1u) << log;
  EXPECT_EQ(occurrences(log, "模块接口版本号与框架接口版本号不符!<BR>框架:1.0.20 模块:1.0.19"), 1u) << log;
}

// Given on the command line, the password is taken and cleared there at once:
// no other user reads it in /proc while Client runs.
TEST_F(ClientEndToEnd, APasswordOnTheCommandLineLogsInAndIsGoneFromTheProcessList) {
  ClientProcess client(folder_.path(), {"0", "trader1", kPassword}, BIN_DIR, std::nullopt,
                       {"CLIENT_END_AFTER_SHOWN=3000"});
  ASSERT_TRUE(testbed::testing::eventually(
      [&] { return client.output().find("window shown") != std::string::npos; }, kStartBound))
      << client.output();
  const std::string commandLine = platform::testing::readBytes("/proc/" + std::to_string(client.pid()) + "/cmdline");
  const std::string program = (folder_ / "Client").string();
  using namespace std::string_literals;
  EXPECT_EQ(commandLine, program + "\0"s + "0\0"s + "trader1\0"s + std::string(std::strlen(kPassword) + 1, '\0'));
  ASSERT_TRUE(server_.waitReceived(1, kStartBound));
  EXPECT_EQ(server_.received().front().packet.body, std::string("trader1") + testbed::kFieldSeparator + kPassword);
  EXPECT_EQ(client.waitExit(kStartBound), 0) << client.output();
}

// Opens of one file, counted from the moment the object is made.
class FileOpens {
 public:
  explicit FileOpens(const fs::path& file) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    // The closes too: inotify merges an event with the same one unread before it.
    if (fd_ >= 0) ::inotify_add_watch(fd_, file.c_str(), IN_OPEN | IN_CLOSE);
  }
  ~FileOpens() {
    if (fd_ >= 0) ::close(fd_);
  }
  bool watching() const { return fd_ >= 0; }
  // The opens since the last count.
  int count() {
    int opens = 0;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) > 0;)
      for (char* at = buffer; at < buffer + n; at += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(at)->len)
        if (reinterpret_cast<inotify_event*>(at)->mask & IN_OPEN) ++opens;
    return opens;
  }

 private:
  int fd_;
};

// A large Config.ini takes its time at every read: the way to the main
// window reads it once, in every mode.
TEST_F(ClientEndToEnd, ReadsConfigIniOnceOnTheWayToItsWindow) {
  for (const char* mode : {"SingleMarketFlag=0", "SingleMarketFlag=1"}) {
    SCOPED_TRACE(mode);
    folder_.write("Config.ini", std::string("[System]\r\n") + mode + "\r\n");
    FileOpens opens(folder_ / "Config.ini");
    ASSERT_TRUE(opens.watching());
    ClientProcess client(folder_.path(), {"0", "trader1"}, BIN_DIR, kPassword, {"CLIENT_END_AFTER_SHOWN=0"});
    EXPECT_EQ(client.waitExit(kStartBound), 0) << client.output();
    EXPECT_NE(client.output().find("window shown"), std::string::npos) << client.output();
    EXPECT_EQ(opens.count(), 1);
  }
}

struct Refusal {
  const char* name;
  void (*prepare)(testbed::testing::ProgramFolder& folder);
  const char* password;
  const char* reason;  // in the log and in what the user is shown
  bool connects;
};

// The case name stands for the case in test names, which stay the same on every run.
void PrintTo(const Refusal& c, std::ostream* out) { *out << c.name; }

class StartUpRefusal : public ClientEndToEnd, public ::testing::WithParamInterface<Refusal> {};

// Every refusal at start-up is logged and shown in the shell's warning dialog,
// which waits for the user. Nobody answers it here, so the program is seen
// waiting and is then stopped; what the dialogs say is read in
// client_dialogs_test.cpp.
TEST_P(StartUpRefusal, IsLoggedAndShownInADialogThatWaitsForTheUser) {
  const Refusal& c = GetParam();
  c.prepare(folder_);
  ClientProcess client(folder_.path(), {"0", "trader1"}, BIN_DIR, c.password);

  EXPECT_TRUE(dayLogHolds(c.reason)) << dayLog();
  EXPECT_FALSE(client.waitExit(std::chrono::milliseconds(300)).has_value()) << client.output();
  EXPECT_EQ(client.output().find("not shown"), std::string::npos) << "the fallback that only prints";
  EXPECT_FALSE(fs::exists(folder_ / "login_seen.txt"));
  EXPECT_EQ(server_.connections() > 0, c.connects);
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, StartUpRefusal,
    ::testing::Values(
        Refusal{"WrongPassword", [](testbed::testing::ProgramFolder&) {}, "wrong", "[10001]用户名或密码错误!", true},
        Refusal{"NoSystemModule", [](testbed::testing::ProgramFolder& f) { fs::remove(f / "Corebay.so"); },
                kPassword, "初始化系统失败!原因:<BR><RED>缺少系统模块,系统无法正常启动!", false},
        Refusal{"SingleOrderModeWithoutSpotTrading",
                [](testbed::testing::ProgramFolder& f) { f.write("Config.ini", "[System]\r\nSingleModeFlag=1\r\n"); },
                kPassword, "加载模块失败!原因:<BR><RED>系统参数设置错误,单独下单模式下必须启用即期交易!", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
