// The library's connections go through the proxy of Bank.ini [SocksParam]
// and nothing else.
#include <gtest/gtest.h>

#include "cashgate/core/host_respond_check.h"
#include "cashgate/core/requests.h"
#include "cashgate/core/tests/bank_test_support.h"
#include "platform/loop/test_main_loop.h"
#include "testbed/fund/fund_packets.h"
#include "testbed/fund/fund_server.h"
#include "testbed/proxy/proxy_server.h"

namespace cashgate {
namespace {

TEST(ProxyRoute, RequestsAndHostCheckUseTheBankIniProxy) {
  testbed::ProxyServer proxy;
  testbed::FundServer fund;
  testing::BankFolder bank(testing::bankIniText(
      "", "[SocksParam]\r\nUseSocks=1\r\nSocksType=2\r\nSocksHost=127.0.0.1\r\nSocksPort=" +
              std::to_string(proxy.port()) + "\r\n"));
  // A program's own proxy file beside the library must not count.
  platform::testing::writeBytes(bank.folder / "Proxy.ini", "[SocksParam]\r\nUseSocks=1\r\nSocksPort=1\r\n");
  testing::resetUnit(fund.port());
  LoadBankSocksParam();
  fund.script("90011", [](const testbed::FundRequest& r) {
    return std::vector{testbed::FundAction::send(testbed::textPacket(r.code, {"N"}, {{"1"}}))};
  });

  TQueryMarketMoney request;
  ASSERT_TRUE(request.Execute()) << request.Message;
  ASSERT_EQ(proxy.handshakes().size(), 1u);
  EXPECT_EQ(proxy.handshakes()[0].kind, testbed::ProxyHandshake::Kind::Socks5);
  EXPECT_EQ(proxy.handshakes()[0].port, fund.port());

  platform::TestMainLoop loop;
  platform::ScopedMainLoop useLoop(loop);
  testbed::FundServer other;
  THostRespondCheck check;
  check.AddHost(1, "127.0.0.1", fund.port());
  check.AddHost(2, "127.0.0.1", other.port());
  check.Start(2, false);
  // The proxy records a handshake after it answered it.
  ASSERT_TRUE(loop.pumpUntil([&] { return !check.Running() && proxy.handshakes().size() == 3; }));
  EXPECT_EQ(check.GetHost(0)->State, hsConnected);
  EXPECT_EQ(check.GetHost(1)->State, hsConnected);
  std::vector<uint16_t> targets;
  for (const auto& handshake : proxy.handshakes()) targets.push_back(handshake.port);
  std::sort(targets.begin() + 1, targets.end());
  EXPECT_EQ(targets, (std::vector<uint16_t>{fund.port(), std::min(fund.port(), other.port()),
                                            std::max(fund.port(), other.port())}));
  // The check's connections send nothing; the server takes them without a fault.
  EXPECT_EQ(other.requests().size(), 0u);
  EXPECT_TRUE(other.faults().empty());
  bankUnit().SocksParam = {};
}

}  // namespace
}  // namespace cashgate
