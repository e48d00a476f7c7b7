/*
 * Loads small Network.xml texts into a TNetworkService and checks the group lookup, the per-group
 * services and the probe behind GetHostItem. Each test calls load() first, which builds the
 * service, writes the file and reads it, and then asks by kind or index. The probe tests use real
 * loopback sockets: listeners that accept and ports that refuse. Results are compared by address
 * with the hosts and groups the service holds, so they must be the stored records and not copies.
 */
#include "runtime/network/network_service.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>

#include "platform/core/string_list.h"
#include "platform/loop/test_main_loop.h"
#include "platform/net/tcp_listener.h"
#include "platform/net/tests/refusing_port.h"
#include "runtime/contract/system_config.h"
#include "runtime/core/packet_pool.h"

namespace rt {
namespace {

using platform::testing::refusingPort;

namespace fs = std::filesystem;

class NetworkService : public ::testing::Test {
 protected:
  // The loop, pool, config and key map are declared before the service that uses them, so they
  // outlive it even if TearDown does not run.
  platform::TestMainLoop loop;
  platform::ScopedMainLoop scopedLoop{loop};
  fs::path folder = fs::temp_directory_path() / ("network_service_" + std::to_string(::getpid()) + "_" +
                                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
  TPacketPool pool;
  TSystemConfig config;
  std::map<std::string, TDataInfo> keys;
  std::unique_ptr<TNetworkService> network;

  void SetUp() override { fs::create_directories(folder); }
  void TearDown() override {
    // The service goes first, while its folder and the objects it was given still exist.
    network.reset();
    fs::remove_all(folder);
  }

  void load(const std::string& xml) {
    NetworkServiceEnvironment environment;
    // Records what the service publishes under each name, so that a test can compare the stored
    // pointers with GetServerItem.
    environment.setData = [this](const std::string& name, const TDataInfo& data) { keys[name] = data; };
    environment.config = &config;
    environment.tcp.proxyIni = folder / "Proxy.ini";  // absent: direct connections
    network = std::make_unique<TNetworkService>(pool, environment);
    // The temporary stream closes at the end of the statement, so the whole text is on disk before
    // it is loaded.
    std::ofstream(folder / "Network.xml") << "<Network>" << xml << "</Network>";
    network->LoadFromFile(folder / "Network.xml");
  }

  static std::string host(uint16_t port) {
    return "<Host IP=\"127.0.0.1\" Port=\"" + std::to_string(port) + "\"/>";
  }
};

// The group without hosts is counted and keeps its index, but gets no key: three groups, two keys,
// and Quote stays at index 2. An index outside 0 to 2 gives null.
TEST_F(NetworkService, StoresGroupsWithHostsUnderTheirKind) {
  load("<G Kind=\"Trade\"><Host IP=\"10.0.0.1\"/><Host IP=\"10.0.0.2\"/></G><G Kind=\"Empty\"/>"
       "<G Kind=\"Quote\"><Host IP=\"10.0.0.3\"/></G>");
  EXPECT_EQ(network->GetServerCount(), 3);
  EXPECT_EQ(keys.size(), 2u);
  ASSERT_EQ(keys.count("Trade"), 1u);
  EXPECT_EQ(keys["Trade"].PtrValue, network->GetServerItem(0));
  EXPECT_EQ(keys["Quote"].PtrValue, network->GetServerItem(2));
  EXPECT_EQ(network->GetServerItem(-1), nullptr);
  EXPECT_EQ(network->GetServerItem(3), nullptr);
}

TEST_F(NetworkService, OneServicePerGroupFoundIgnoringCase) {
  load("<G Kind=\"Trade\"><Host IP=\"10.0.0.1\"/></G><G Kind=\"Quote\"><Host IP=\"10.0.0.2\"/></G>");
  TTCPService* trade = network->GetTCPService("Trade");
  ASSERT_NE(trade, nullptr);
  // The same pointer for another spelling shows that one service is shared by its callers, not
  // created per request.
  EXPECT_EQ(network->GetTCPService("trade"), trade);
  EXPECT_EQ(trade->GetServerItem(), network->GetServerItem(0));
  EXPECT_NE(network->GetTCPService("QUOTE"), trade);
  EXPECT_EQ(network->GetTCPService("Report"), nullptr);
}

// Without a probe the first host is returned although its port refuses. A group without hosts and
// an unknown kind both give null.
TEST_F(NetworkService, HostItemWithoutProbeIsTheFirstHost) {
  load("<G Kind=\"Trade\">" + host(refusingPort()) + host(refusingPort()) + "</G><G Kind=\"Single\">" +
       host(refusingPort()) + "</G><G Kind=\"Empty\"/>");
  EXPECT_EQ(network->GetHostItem("TRADE", false), &network->GetServerItem(0)->Hosts[0]);
  // One host: no race, even when it would not answer.
  EXPECT_EQ(network->GetHostItem("Single", true), &network->GetServerItem(1)->Hosts[0]);
  EXPECT_EQ(network->GetHostItem("Empty", true), nullptr);
  EXPECT_EQ(network->GetHostItem("Report", false), nullptr);
}

TEST_F(NetworkService, ProbeAnswersTheHostThatConnectsAndClosesItsConnection) {
  platform::TcpListener live;
  // The live host sits between two refusing ones, so returning the first or the last host would be
  // noticed.
  load("<G Kind=\"Trade\">" + host(refusingPort()) + host(live.port()) + host(refusingPort()) + "</G>" +
       "<G Kind=\"Down\">" + host(refusingPort()) + host(refusingPort()) + "</G>");
  TServerItem& trade = *network->GetServerItem(0);
  // The counters of a race the group's own service may be running.
  trade.LinkTag = 7;
  // Values a probe would hardly leave behind by chance; finding them unchanged afterwards shows
  // that the probe keeps its own counters instead of using the group's.
  trade.ActiveCount = 1;
  trade.FailedCount = 2;
  trade.ActiveHost = 2;
  trade.FirstLinkOrder = 1;

  EXPECT_EQ(network->GetHostItem("Trade", true), &trade.Hosts[1]);
  EXPECT_EQ(trade.LinkTag, 7);
  EXPECT_EQ(trade.ActiveCount, 1);
  EXPECT_EQ(trade.FailedCount, 2);
  EXPECT_EQ(trade.ActiveHost, 2);
  EXPECT_EQ(trade.FirstLinkOrder, 1);
  // The system completes the connection and queues it on the listener, so it can still be accepted
  // after the probe has returned.
  auto test = live.accept(1000);
  ASSERT_NE(test, nullptr);
  char byte;
  EXPECT_THROW(test->readExact(&byte, 1, 2000), platform::NetError);  // closed by the probe

  EXPECT_EQ(network->GetHostItem("Down", true), nullptr);
}

// Both hosts would accept, so the null result comes from the loop having been terminated. That
// must happen before the call, which blocks until the probe is over.
TEST_F(NetworkService, ProbeGivesUpWithoutAWinnerWhenTheProgramIsEnding) {
  platform::TcpListener north, south;
  load("<G Kind=\"Trade\">" + host(north.port()) + host(south.port()) + "</G>");
  loop.terminate();
  EXPECT_EQ(network->GetHostItem("Trade", true), nullptr);
}

// The second host's IP differs from the address in its URL and it has no Port, so winning proves
// that both parts of the target came from the URL.
TEST_F(NetworkService, ProbeConnectsToTheUrlsHostAndPort) {
  platform::TcpListener live;
  load("<G Kind=\"Trade\">" + host(refusingPort()) + "<Host URL=\"http://127.0.0.1:" + std::to_string(live.port()) +
       "/trade\" IP=\"127.0.0.9\"/></G>");
  EXPECT_EQ(network->GetHostItem("Trade", true), &network->GetServerItem(0)->Hosts[1]);
}

TEST_F(NetworkService, ProbeRacesOnlyTheChosenLine) {
  platform::TcpListener north, south;
  load("<G Kind=\"Trade\"><Host WAY=\"North\" IP=\"127.0.0.1\" Port=\"" + std::to_string(north.port()) +
       "\"/><Host WAY=\"South\" IP=\"127.0.0.1\" Port=\"" + std::to_string(south.port()) + "\"/></G>");
  // Set after loading, so the line is read when the probe runs; the blanks and the lower case must
  // still match "South".
  config.DefaultWay = " south ";
  EXPECT_EQ(network->GetHostItem("Trade", true), &network->GetServerItem(0)->Hosts[1]);
  // A wait of 0 returns at once, and null means that no connection is queued: the North host was
  // left out of the race, not merely beaten.
  EXPECT_EQ(north.accept(0), nullptr);
  // The ways are collected from the hosts in their order in the file, whichever line is chosen.
  EXPECT_EQ(config.WayList->lines(), (std::vector<std::string>{"North", "South"}));
}

}  // namespace
}  // namespace rt
