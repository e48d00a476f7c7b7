// Applying the proxy settings: the library's record, the Bank.ini section,
// and a host check that is under way when they change.
#include "cashgate/settings/proxy_settings.h"

#include <gtest/gtest.h>

#include "cashgate/core/host_respond_check.h"
#include "cashgate/core/tests/bank_test_support.h"
#include "platform/core/ini_file.h"
#include "platform/loop/test_main_loop.h"
#include "platform/net/tcp_listener.h"
#include "runtime/proxy/proxy_ini.h"
#include "testbed/proxy/proxy_server.h"

namespace cashgate {
namespace {

using Lines = std::vector<std::string>;

// The login is filled in even with auth off, so that the tests can tell whether it reaches the
// file. Socks4A is written as SocksType=1.
rt::TSocksParam settings(bool useSocks, bool auth) {
  rt::TSocksParam p;
  p.UseSocks = useSocks;
  p.SocksType = rt::TSocksParam::Socks4A;
  p.SocksHost = "10.0.0.8";
  p.SocksPort = 1081;
  p.SocksAuth = auth;
  p.SocksUsername = "trader";
  p.SocksPassword = "Pass1";
  return p;
}

class ProxySettings : public ::testing::Test {
 protected:
  // The record in bankUnit() is shared between tests, so it goes back to its defaults.
  ~ProxySettings() override { bankUnit().SocksParam = {}; }
  Lines section() const { return platform::IniFile(bank.folder / "Bank.ini").readSectionLines("SocksParam").lines(); }

  // The old password and the foreign key Extra must vanish when the section is replaced, while
  // [system] must stay.
  testing::BankFolder bank{"[SocksParam]\r\nSocksPassword=old\r\nUseSocks=0\r\nExtra=1\r\n[system]\r\nHost=h\r\n"};
};

TEST_F(ProxySettings, SectionInOrderWithCredentialsOnlyWhenProxyAndLoginAreOn) {
  const Lines head = {"UseSocks=1", "SocksType=1", "SocksHost=10.0.0.8", "SocksPort=1081"};
  // The tail is what follows the four common lines. Name and password need both switches;
  // SocksAuth keeps its own value even with the proxy off.
  const struct {
    bool useSocks, auth;
    Lines tail;
  } cases[] = {
      {true, true, {"SocksAuth=1", "SocksUsername=trader", "SocksPassword=Pass1"}},
      {true, false, {"SocksAuth=0"}},
      {false, true, {"SocksAuth=1"}},
      {false, false, {"SocksAuth=0"}},
  };
  for (const auto& c : cases) {
    // "10" in a failure means proxy on, login off.
    SCOPED_TRACE(std::to_string(c.useSocks) + std::to_string(c.auth));
    ApplyProxySettings(settings(c.useSocks, c.auth));
    Lines expected = head;
    expected[0] = c.useSocks ? "UseSocks=1" : "UseSocks=0";
    expected.insert(expected.end(), c.tail.begin(), c.tail.end());
    // Compares the order as well. The first case leaves a login in the file, so the second also
    // shows that it is removed.
    EXPECT_EQ(section(), expected);
    // The record keeps the login even where the file does not.
    EXPECT_EQ(bankUnit().SocksParam, settings(c.useSocks, c.auth));
  }
  EXPECT_EQ(platform::IniFile(bank.folder / "Bank.ini").readString("system", "Host"), "h");
  // Applied again because the last case left no name or password in the file to read back.
  ApplyProxySettings(settings(true, true));
  EXPECT_EQ(rt::LoadSocksParam(bank.folder / "Bank.ini"), settings(true, true)) << "read back as the login reads it";
}

// Two proxies show which settings a check used: the run under way must stay with the first, and
// the next Start must go to the second.
TEST_F(ProxySettings, ACheckUnderWayKeepsTheSettingsItStartedWith) {
  platform::TestMainLoop loop;
  platform::ScopedMainLoop useLoop(loop);
  testbed::ProxyServer first, second;
  platform::TcpListener server;
  first.delay(server.port(), 300);
  rt::TSocksParam viaFirst;
  viaFirst.UseSocks = true;
  viaFirst.SocksPort = first.port();
  ApplyProxySettings(viaFirst);

  THostRespondCheck check;
  check.AddHost(1, "127.0.0.1", server.port());
  check.Start(1, false);
  // The settings may change only once the host is being tested, or the run would not be under way
  // yet.
  ASSERT_TRUE(loop.pumpUntil([&] { return check.GetHost(0)->State == hsTesting; }));
  rt::TSocksParam viaSecond = viaFirst;
  viaSecond.SocksPort = second.port();
  // The type changes along with the port, so the later handshake shows that both were taken over.
  viaSecond.SocksType = rt::TSocksParam::Socks4;
  ApplyProxySettings(viaSecond);
  ASSERT_TRUE(loop.pumpUntil([&] { return !check.Running(); }));
  EXPECT_EQ(check.GetHost(0)->State, hsConnected);
  // The handshakes prove the route; a connected state alone would not tell which proxy was used.
  ASSERT_EQ(first.handshakes().size(), 1u);
  EXPECT_TRUE(second.handshakes().empty());

  check.Start(1, false);
  // Waits for the handshake as well as the end of the check, so that handshakes()[0] exists below.
  ASSERT_TRUE(loop.pumpUntil([&] { return !check.Running() && second.handshakes().size() == 1; }));
  EXPECT_EQ(second.handshakes()[0].kind, testbed::ProxyHandshake::Kind::Socks4);
  EXPECT_EQ(first.handshakes().size(), 1u);
}

}  // namespace
}  // namespace cashgate
