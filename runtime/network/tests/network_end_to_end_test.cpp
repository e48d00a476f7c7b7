// A group read from Network.xml, through the network service, against the
// loopback market server: the race, the login, replies and a reconnect.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/net/tests/refusing_port.h"
#include "runtime/network/network_service.h"
#include "runtime/network/tests/service_fixture.h"

namespace rt::testing {
namespace {

namespace fs = std::filesystem;
using testbed::MarketStep;
using testbed::TestServiceModule;

class EndToEnd : public ServiceTest {
 protected:
  // The process ID in the name keeps test processes running at the same time out of each other's
  // folder.
  fs::path folder_ = fs::temp_directory_path() / ("network_end_to_end_" + std::to_string(::getpid()));
  void SetUp() override { fs::create_directories(folder_); }
  void TearDown() override { fs::remove_all(folder_); }

  static std::string host(int port) { return "<Host IP=\"127.0.0.1\" Port=\"" + std::to_string(port) + "\"/>"; }
};

// The hosts are listed as refusing, hanging and live, so index 2 is the one that can win. The
// hanging host must not hold up the result, and the 5000 ms time-out applies to the whole group.
TEST_F(EndToEnd, GroupOfRefusedHangingAndLiveHostsWinsTheLiveOneAndServesItsRequests) {
  HangingHost hanging;
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // LoadFromFile reads the file.
  std::ofstream(folder_ / "Network.xml")
      << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Network>"
      << "<Server Kind=\"Trade\" Name=\"交易服务器\" RandomMode=\"False\" ConnectTimeOut=\"5000\">"
      << host(platform::testing::refusingPort()) << host(hanging.port()) << host(server_.port()) << "</Server></Network>";
  NetworkServiceEnvironment env;
  env.tcp = environment();
  TNetworkService network(pool_, env);
  network.LoadFromFile(folder_ / "Network.xml");
  TTCPService* trade = network.GetTCPService("trade");
  ASSERT_NE(trade, nullptr);
  // The module has to be added before Connect, since it supplies the login packet that the server
  // is expected to receive first.
  trade->AddServiceModule(module_.object());

  ASSERT_TRUE(trade->Connect(true)) << trade->GetLastError();
  EXPECT_EQ(trade->GetServerItem()->ActiveHost.load(), 2);
  ASSERT_TRUE(server_.waitReceived(1));
  EXPECT_EQ(server_.received().at(0).packet.protocol, TestServiceModule::kLoginProtocol);

  struct Case {
    const char* code;
    bool answer;
    const char* lastError;
  } cases[] = {{"00000", true, ""}, {"10003", false, "[10003]short of funds"}};
  for (const Case& c : cases) {
    // The reply is scripted before the request goes out, because SendAndWait blocks until it is
    // answered. Code 00000 gives true and an empty error; 10003 gives false and an error made of
    // the code in brackets and the text.
    server_.script(kQuery, {MarketStep::reply({kQuery, c.code, 'N', c.answer ? "ok" : "short of funds"})});
    TSocketPacket* request = packet(kQuery, "ask");
    EXPECT_EQ(trade->SendAndWait(request, nullptr), c.answer) << c.code;
    EXPECT_EQ(trade->GetLastError(), c.lastError);
    request->Release();
  }

  // Set before the server drops the connection, so that the loss is followed by a new race.
  trade->SetAutoReconnect(true);
  server_.closeClient();
  ASSERT_TRUE(module_.waitState(kStateDisconnected));
  ASSERT_TRUE(advanceUntilState(kStateConnected, 2));
  // Four packets are the first login, the two requests and the login on the new connection, which
  // is therefore at index 3.
  ASSERT_TRUE(server_.waitReceived(4));
  const testbed::ReceivedPacket fresh = server_.received().at(3);
  EXPECT_EQ(fresh.connection, 2);
  EXPECT_EQ(fresh.packet.protocol, TestServiceModule::kLoginProtocol);
}

}  // namespace
}  // namespace rt::testing
