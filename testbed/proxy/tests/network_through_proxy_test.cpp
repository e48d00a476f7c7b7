// The network service's own connections through the test proxy: every host
// of a probe is tried at once, each attempt on its own thread with its own
// client, and each client reads "Proxy.ini" again, so a change to the file
// applies to the next attempt.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/loop/test_main_loop.h"
#include "platform/net/tests/refusing_port.h"
#include "runtime/core/packet_pool.h"
#include "runtime/network/network_service.h"
#include "testbed/echo/echo_server.h"
#include "testbed/proxy/proxy_server.h"

namespace testbed {
namespace {

namespace fs = std::filesystem;
using Kind = ProxyHandshake::Kind;

class NetworkThroughProxy : public ::testing::Test {
 protected:
  platform::TestMainLoop loop;
  platform::ScopedMainLoop scopedLoop{loop};
  fs::path folder = fs::temp_directory_path() / ("network_through_proxy_" + std::to_string(::getpid()));
  EchoServer echo;
  ProxyServer proxy;
  rt::TPacketPool pool;

  void SetUp() override { fs::create_directories(folder); }
  void TearDown() override { fs::remove_all(folder); }

  void writeProxyIni(int socksType) {
    std::ofstream(folder / "Proxy.ini") << "[SocksParam]\r\nUseSocks=1\r\nSocksType=" << socksType
                                        << "\r\nSocksHost=\r\nSocksPort=" << proxy.port() << "\r\n";
  }

  // Handshakes arrive from the proxy's threads; the losers' may come after the winner's.
  std::vector<ProxyHandshake> handshakes(std::size_t count) {
    for (int i = 0; i < 300 && proxy.handshakes().size() < count; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return proxy.handshakes();
  }
};

TEST_F(NetworkThroughProxy, ProbeTriesEveryHostThroughTheProxyTheFileNamesAtTheTime) {
  const uint16_t closed = platform::testing::refusingPort();
  auto host = [](uint16_t port) { return "<Host IP=\"127.0.0.1\" Port=\"" + std::to_string(port) + "\"/>"; };
  std::ofstream(folder / "Network.xml") << "<Network><Server Kind=\"Trade\">" << host(closed) << host(echo.port())
                                        << host(closed) << "</Server></Network>";
  rt::NetworkServiceEnvironment environment;
  environment.tcp.proxyIni = folder / "Proxy.ini";
  rt::TNetworkService network(pool, environment);
  network.LoadFromFile(folder / "Network.xml");
  rt::TServerItem& trade = *network.GetServerItem(0);

  const struct {
    int socksType;
    Kind kind;
  } rounds[] = {{2, Kind::Socks5}, {3, Kind::HttpConnect}, {0, Kind::Socks4}};
  std::size_t seen = 0;
  for (const auto& round : rounds) {
    SCOPED_TRACE(round.socksType);
    writeProxyIni(round.socksType);
    EXPECT_EQ(network.GetHostItem("trade", true), &trade.Hosts[1]);
    seen += 3;
    std::vector<ProxyHandshake> all = handshakes(seen);
    ASSERT_EQ(all.size(), seen);
    std::vector<ProxyHandshake> mine(all.end() - 3, all.end());
    for (const ProxyHandshake& handshake : mine) {
      EXPECT_EQ(handshake.kind, round.kind);
      EXPECT_EQ(handshake.granted, handshake.port == echo.port());
    }
    EXPECT_EQ(std::count_if(mine.begin(), mine.end(), [&](auto& h) { return h.port == closed; }), 2);
  }
}

}  // namespace
}  // namespace testbed
