// Client as a user starts it, with the stand-in system module and Loanwell.so
// in its Plugins folder, against the testbed market and middleware.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/gbk.h"
#include "platform/core/tests/temp_folder.h"
#include "testbed/corebay/tests/client_process.h"
#include "testbed/market/market_login.h"
#include "testbed/market/market_server.h"
#include "testbed/middleware/middleware_server.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using testbed::testing::ClientProcess;
using testbed::testing::eventually;

// The client is a process of its own, so its effects are waited for up to this bound and not
// checked just once.
constexpr auto kBound = std::chrono::seconds(20);

// Prepares the program folder for one client run. The folder and both servers are members, so they
// are constructed before the constructor body asks for the ports, and they outlive the
// ClientProcess, which is a local of each test.
class ClientWithPlugin : public ::testing::Test {
 protected:
  ClientWithPlugin() {
    market_.serveLogin(std::make_shared<testbed::MarketLogin>(
        std::vector<testbed::MarketTrader>{{"trader1", "pw1", "F001", "测试会员一", "张三"}}));
    folder_.copy(LOANWELL_PATH, "Plugins/Loanwell.so");
    folder_.copy(SHIPPED_DICTIONARY, "Plugins/Loanwell/Loanwell.dat");
    folder_.write("Network.xml",
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Network>\n"
                  "  <Server Kind=\"Trade\" Name=\"交易服务器\" KeepOnLine=\"5000\" ConnectTimeOut=\"3000\">\n"
                  "    <Host IP=\"127.0.0.1\" Port=\"" + std::to_string(market_.port()) + "\"/>\n  </Server>\n"
                  "  <Server Kind=\"Operation\" Name=\"业务中间件\">\n"
                  "    <Host IP=\"127.0.0.1\" Port=\"" + std::to_string(middleware_.port()) + "\"/>\n  </Server>\n"
                  "</Network>\n");
  }

  testbed::testing::ProgramFolder folder_{BIN_DIR};
  testbed::MarketServer market_;
  testbed::MiddlewareServer middleware_;
};

TEST_F(ClientWithPlugin, ThePlugInLoadsAndAfterTheLoginMakesTheTradersFolders) {
  ClientProcess client(folder_.path(), {"0", "trader1"}, BIN_DIR, "pw1");
  // This folder bears the trader's name, so its appearance shows that the login reached the
  // plug-in, beyond the library merely being loaded.
  EXPECT_TRUE(eventually([&] { return fs::is_directory(folder_ / "Users/trader1/Loanwell/Data"); }, kBound))
      << client.output();
  EXPECT_TRUE(fs::is_directory(folder_ / "Plugins/Loanwell/Logs"));
  EXPECT_TRUE(client.running()) << client.output();
  // A failed load is logged with the library's name, as the next test shows, so the name must be
  // absent here.
  EXPECT_THAT(folder_.dayLog(), ::testing::Not(HasSubstr("Loanwell.so")));
}

TEST_F(ClientWithPlugin, ADamagedDictionaryStopsOnlyThePlugInAndTheLogSaysWhy) {
  // Replaces the good dictionary from the fixture with XML whose elements are never closed; it has
  // to happen before the client starts and loads the plug-in.
  folder_.write("Plugins/Loanwell/Loanwell.dat", "<Loanwell><Dict>");
  ClientProcess client(folder_.path(), {"0", "trader1"}, BIN_DIR, "pw1");
  EXPECT_TRUE(eventually([&] { return folder_.dayLog().find("已损坏") != std::string::npos; }, kBound))
      << folder_.dayLog();
  EXPECT_THAT(folder_.dayLog(), HasSubstr("Loanwell.so</C>]<RED>失败</C>!原因:<BR><RED>配置文件["));
  EXPECT_TRUE(market_.waitReceived(1, kBound)) << "the client still logs in";
  EXPECT_TRUE(client.running()) << client.output();
  EXPECT_FALSE(fs::exists(folder_ / "Users/trader1/Loanwell"));
}

TEST_F(ClientWithPlugin, ADamagedLayoutCopyIsToldAndLoggedInWordsThatOutliveClient) {
  // Only the trader's own copy is damaged; the shipped dictionary stays readable for the plug-in
  // to fall back on.
  folder_.write("Users/trader1/Loanwell/Loanwell.dat", "<Loanwell><Grid>");
  const std::string userCopy = (folder_ / "Users/trader1/Loanwell/Loanwell.dat").string();
  const auto pluginLog = [&] {
    std::string all;
    // With an error_code a Logs folder that does not exist yet gives an empty loop and no
    // exception, so the polling can begin before the plug-in has made it.
    std::error_code missing;
    for (const auto& entry : fs::directory_iterator(folder_ / "Plugins/Loanwell/Logs", missing))
      all += platform::fromGbk(platform::testing::readBytes(entry.path()));
    return all;
  };
  ClientProcess client(folder_.path(), {"0", "trader1", "pw1"}, BIN_DIR);
  // Told while the plug-in goes on with the shipped dictionary: the warning waits for the user.
  EXPECT_TRUE(eventually([&] { return pluginLog().find(userCopy) != std::string::npos; }, kBound)) << client.output();
  // The status is 128 plus the signal number, 143 for SIGTERM's 15; a client that had already
  // ended by itself would not report it.
  EXPECT_EQ(client.terminate(kBound), 128 + SIGTERM) << client.output();
  // Read after the process is gone, so the warning has to be in the file by then. The copy's path
  // stands in it three times: as the rejected file, in the dictionary's error and before the
  // parser's own reason.
  EXPECT_THAT(pluginLog(), HasSubstr("用户配置文件[" + userCopy + "]不可用,改用默认配置文件[" +
                                     (folder_ / "Plugins/Loanwell/Loanwell.dat").string() + "],原因:配置文件[" +
                                     userCopy + "]已损坏,系统无法正常启动!原因:" + userCopy + ": "));
}

}  // namespace
