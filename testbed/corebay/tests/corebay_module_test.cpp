// The stand-in system module in-process, with the shell's host and network
// service, against the testbed market: what a login leaves behind, how a
// refusal reads, and what keeps going after it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/core/clock.h"
#include "platform/core/date_time.h"
#include "platform/core/tests/temp_folder.h"
#include "platform/loop/test_main_loop.h"
#include "platform/window/recording_dialog_seam.h"
#include "runtime/core/packet_pool.h"
#include "runtime/network/network_service.h"
#include "runtime/network/proxy_connector.h"
#include "shell/core/module_service.h"
#include "testbed/corebay/corebay_module.h"
#include "testbed/market/market_login.h"
#include "testbed/market/market_server.h"

namespace corebay {
namespace {

namespace fs = std::filesystem;

// One process holds the host, the network service, the module and the market server. The test
// thread drives them: clock_ decides what time it is and loop_ runs the queued work. A test calls
// start once, before it touches module_, host_ or network_.
class CorebayModuleTest : public ::testing::Test {
 protected:
  // The host as started with these command-line parameters.
  void start(std::vector<std::string> parameters) {
    // The desk knows this one account, so trader1 with another password is refused.
    server_.serveLogin(std::make_shared<testbed::MarketLogin>(
        std::vector<testbed::MarketTrader>{{"trader1", "pw1", "F001", "测试会员一", "张三"}}));
    // Written at run time, because the Trade port is known only once server_ exists.
    platform::testing::writeBytes(folder_ / "Network.xml",
                                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Network>"
                                  "<Server Kind=\"Trade\" Name=\"交易服务器\" KeepOnLine=\"5000\"><Host IP=\"127.0.0.1\" Port=\"" +
                                      std::to_string(server_.port()) +
                                      "\"/></Server>"
                                      "<Server Kind=\"Market\" Name=\"行情服务器\"><Host IP=\"127.0.0.1\" Port=\"1\"/></Server>"
                                      "</Network>");
    host_ = std::make_unique<shell::TModuleService>(
        shell::THostStart{folder_.path().string() + "/", std::move(parameters), 0, nullptr});
    rt::NetworkServiceEnvironment env;
    // What the network service publishes lands in the host, where the tests read it back with
    // GetData.
    env.setData = [this](const std::string& name, const rt::TDataInfo& data) { host_->SetData(name, data); };
    env.tcp.connector = rt::proxyConnector("/nonexistent/Proxy.ini");
    network_ = std::make_unique<rt::TNetworkService>(pool_, env);
    network_->LoadFromFile(folder_ / "Network.xml");
    host_->SetNetwork({[this](const std::string& kind) -> rt::ITCPService* { return network_->GetTCPService(kind); },
                       {}});
    // Stands in for the login window: it notes each question as "user|refusal" and answers with
    // answer_. An empty answer_ is a trader who cancels.
    module_.Init(host_.get(), [this](const std::string& user, const std::string& refusal) {
      asked_.push_back(user + "|" + refusal);
      return answer_;
    });
  }

  std::string param(const std::string& name) {
    std::string value;
    host_->GetParam(name, value);
    return value;
  }
  rt::ITCPService* trade() { return network_->GetTCPService("Trade"); }

  // Moves the clock on (the service's pauses follow it) until the server got count packets.
  bool advanceUntilReceived(std::size_t count) {
    // Each round waits up to 30 ms of real time, then moves the clock by 1000, so a server that
    // stays silent fails the test after about 6 s instead of hanging it.
    for (int i = 0; i < 200; ++i) {
      if (server_.waitReceived(count, std::chrono::milliseconds(30))) return true;
      clock_.advance(1000);
      loop_.processPending();
    }
    return false;
  }

  // The server tells the time from this clock too, which is why the login test can expect exactly
  // 09:30:05.
  platform::ManualClock clock_{1000, {2026, 12, 12, 9, 30, 5, 0}};
  platform::ScopedClock scopedClock_{clock_};
  platform::TestMainLoop loop_;
  platform::ScopedMainLoop scopedLoop_{loop_};
  platform::RecordingDialogSeam dialogs_;
  platform::ScopedDialogSeam seam_{dialogs_};
  platform::testing::TempFolder folder_;
  testbed::MarketServer server_;
  rt::TPacketPool pool_;
  // Goes after the network service, whose threads call its service objects.
  TCorebayModule module_;
  std::unique_ptr<shell::TModuleService> host_;
  // Declared after pool_ and host_ and so destroyed before them: it was built on the pool, and its
  // setData calls into the host.
  std::unique_ptr<rt::TNetworkService> network_;
  std::optional<TCredentials> answer_;
  std::vector<std::string> asked_;
};

TEST_F(CorebayModuleTest, LoginLeavesKeysRecordAndClocksAndLogsInAgainAfterAReconnect) {
  start({"0", "trader1", "pw1"});
  ASSERT_NE(host_->FindModule("System.Corebay"), nullptr);

  ASSERT_TRUE(module_.Login());

  // User and password were both on the command line, so nobody had to be asked.
  EXPECT_TRUE(asked_.empty());
  EXPECT_EQ(param("Trade.TraderID"), "trader1");
  EXPECT_EQ(param("Trade.Password"), "pw1");
  rt::TDataInfo info;
  ASSERT_TRUE(host_->GetData("Trade.LoginRet", info));
  ASSERT_EQ(info.Flags, rt::kDataPointer);
  // The firm id is padded with spaces to its 16 bytes, not ended by a zero: "F001" and 12 spaces.
  EXPECT_EQ(std::string(static_cast<const char*>(info.PtrValue) + 48, 16), "F001            ");
  const double serverTime = platform::EncodeDateTime({2026, 12, 12, 9, 30, 5, 0});
  EXPECT_DOUBLE_EQ(host_->GetTradeDateTime(), serverTime);
  EXPECT_DOUBLE_EQ(trade()->GetServerTime(), serverTime);
  // The login was on the Trade server alone, yet it sets the Market service's clock as well.
  EXPECT_DOUBLE_EQ(network_->GetTCPService("Market")->GetServerTime(), serverTime);
  EXPECT_TRUE(trade()->GetAutoReconnect());

  // The server drops us: the service reconnects by itself and logs in again.
  server_.closeClient();
  // Two packets: the first login and the one after the reconnect.
  ASSERT_TRUE(advanceUntilReceived(2));
  const auto again = server_.received().back();
  EXPECT_EQ(again.connection, 2);
  EXPECT_EQ(again.packet.protocol, testbed::kLoginProtocol);
  EXPECT_EQ(again.packet.body, std::string("trader1") + testbed::kFieldSeparator + "pw1");
}

TEST_F(CorebayModuleTest, HeartbeatRepliesKeepBothClocksOnTheServersTime) {
  start({"0", "trader1", "pw1"});
  ASSERT_TRUE(module_.Login());
  // Pins the count at the login packet alone, so that the second packet awaited below must be a
  // later one.
  ASSERT_TRUE(loop_.pumpUntil([&] { return server_.received().size() == 1; }));

  // The server's clock jumps; the next heartbeat tells us.
  clock_.setLocal({2026, 12, 12, 10, 0, 0, 0});
  ASSERT_TRUE(advanceUntilReceived(2));
  EXPECT_EQ(server_.received().back().packet.protocol, testbed::kHeartbeatProtocol);
  const double jumped = platform::EncodeDateTime({2026, 12, 12, 10, 0, 0, 0});
  // The reply arrives some time after the server got the heartbeat, hence the pumping. The
  // comparison is "at least" because advanceUntilReceived may have moved the clock past 10:00:00.
  ASSERT_TRUE(loop_.pumpUntil([&] { return host_->GetTradeDateTime() >= jumped; }));
  EXPECT_GE(trade()->GetServerTime(), jumped);
}

TEST_F(CorebayModuleTest, RefusalIsFatalAndCarriesTheServersText) {
  start({"0", "trader1", "wrong"});
  EXPECT_FALSE(module_.Login());
  EXPECT_TRUE(module_.IsLoginFatal());
  std::string error;
  module_.GetLoginError(error);
  EXPECT_EQ(error, "[10001]用户名或密码错误!");
  // The refused user is not left behind as the logged-in trader, and reconnecting stays off,
  // unlike after a login that succeeds.
  EXPECT_EQ(param("Trade.TraderID"), "");
  EXPECT_FALSE(trade()->GetAutoReconnect());
}

TEST_F(CorebayModuleTest, WithoutCredentialsOnTheCommandLineTheTraderIsAsked) {
  start({"0", "trader1"});
  answer_ = TCredentials{"trader1", "pw1"};
  EXPECT_TRUE(module_.Login());
  // The user from the command line is passed on to the question; nothing follows the bar because
  // no try has failed yet.
  EXPECT_THAT(asked_, ::testing::ElementsAre("trader1|"));
}

// Both calls go to the same module_, which must remember between them that the command line's
// credentials are used up and why they were refused.
TEST_F(CorebayModuleTest, AfterARefusalTheTraderIsAskedWithTheReason) {
  start({"0", "trader1", "wrong"});
  EXPECT_FALSE(module_.Login());
  EXPECT_TRUE(asked_.empty()) << "the command line's credentials come first";

  answer_ = TCredentials{"trader1", "pw1"};
  EXPECT_TRUE(module_.Login());
  EXPECT_THAT(asked_, ::testing::ElementsAre("trader1|[10001]用户名或密码错误!"));
}

TEST_F(CorebayModuleTest, TheWaitWindowShowsWhileItConnectsAndLogsIn) {
  start({"0", "trader1", "pw1"});
  ASSERT_TRUE(module_.Login());
  using What = platform::RecordingDialogSeam::What;
  std::vector<What> steps;
  int level = 0, deepest = 0;
  for (const auto& request : dialogs_.requests()) {
    steps.push_back(request.what);
    // A show counts +1, a hide -1 and other requests 0. For the order expected below the level
    // runs 1, 2, 1, 0: the login's wait lies inside the outer one.
    level += request.what == What::ShowWait ? 1 : request.what == What::HideWait ? -1 : 0;
    deepest = std::max(deepest, level);
  }
  EXPECT_THAT(steps, ::testing::ElementsAre(What::ShowWait, What::ShowWait, What::HideWait, What::HideWait));
  EXPECT_EQ(level, 0) << "every show is matched by a hide";
  EXPECT_EQ(dialogs_.requests()[1].text, "正在登录,请稍候...");
}

TEST_F(CorebayModuleTest, CancelOfTheLoginWindowEndsTheProgram) {
  // Threads of the server and the network service are running by the time of the exit, and a plain
  // fork would copy only the calling thread. In this style the child runs the test again from its
  // start, so it has threads of its own.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  start({});
  // With no parameters the module has to ask, and answer_ is empty, which ends the process with
  // code 0. The empty pattern accepts any error output.
  EXPECT_EXIT(module_.Login(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace corebay
