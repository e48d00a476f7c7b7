// Round trips through the SOCKS server and the HTTP proxy of Debian's
// packages, each started on 127.0.0.1 with its own settings file and stopped
// (with every process it forked) when the test ends.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/net/net_error.h"
#include "runtime/proxy/proxy_tcp_client.h"
#include "testbed/echo/echo_server.h"
#include "testbed/proxy/daemon.h"
#include "testbed/proxy/dante_server.h"

namespace testbed {
namespace {

namespace fs = std::filesystem;
using platform::NetError;
using rt::TProxyTCPClient;
using rt::TSocksParam;

class RealProxy : public ::testing::Test {
 protected:
  // The process id keeps test processes that run at the same time out of each other's folder.
  fs::path folder = fs::temp_directory_path() / ("real_proxy_" + std::to_string(getpid()));
  EchoServer echo;
  // roundTrip reads this field, so a test whose proxy listens elsewhere must change it first.
  uint16_t proxyPort = freePort();

  void SetUp() override { fs::create_directories(folder); }
  void TearDown() override { fs::remove_all(folder); }

  void write(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

  // Sets no user name or password and lets the NetError of a failed connect through, which the
  // login test relies on.
  void roundTrip(uint8_t type, const std::string& targetHost) {
    TSocksParam param;
    param.UseSocks = true;
    param.SocksType = type;
    param.SocksPort = proxyPort;
    TProxyTCPClient client(param);
    client.Connect(targetHost, echo.port(), 3000);
    client.Socket().writeAll(std::string("through a real proxy"), 2000);
    // "through a real proxy" is exactly 20 characters; a change to the text must change this size
    // too.
    char reply[20];
    client.Socket().readExact(reply, sizeof reply, 2000);
    EXPECT_EQ(std::string(reply, sizeof reply), "through a real proxy");
  }
};

TEST_F(RealProxy, SocksServerRelaysSocks4And5) {
  if (!DanteServer::installed()) GTEST_SKIP() << "danted is not installed (scripts/bootstrap installs dante-server)";
  DanteServer dante(folder);
  proxyPort = dante.port();
  ASSERT_TRUE(dante.listening()) << "danted did not start; see its log in " << folder;
  // SOCKS 4 carries an address only, so the name is tried with type 2, where the proxy has to
  // resolve it.
  for (auto [type, host] : {std::pair<uint8_t, const char*>{0, "127.0.0.1"}, {2, "127.0.0.1"}, {2, "localhost"}}) {
    SCOPED_TRACE(std::to_string(type) + " " + host);
    roundTrip(type, host);
  }
}

TEST_F(RealProxy, HttpProxyTunnelsAndRefusesWithoutItsLogin) {
  const fs::path tinyproxy = "/usr/bin/tinyproxy";
  if (!fs::exists(tinyproxy)) GTEST_SKIP() << "tinyproxy is not installed (scripts/bootstrap installs it)";
  // The Port line must stay first: the second settings file replaces just that line.
  const std::string common = "Port " + std::to_string(proxyPort) + "\nListen 127.0.0.1\nAllow 127.0.0.1\n"
                             "Timeout 30\nMaxClients 10\nUser nobody\nGroup nogroup\n";
  write(folder / "open.conf", common);
  {
    // The option -d keeps tinyproxy in the foreground, as a child that Daemon can stop. The block
    // ends this one before the second starts.
    Daemon daemon(tinyproxy, {"-d", "-c", (folder / "open.conf").string()}, folder / "open.log");
    ASSERT_TRUE(daemon.listening(proxyPort)) << "tinyproxy did not start; see its log in " << folder;
    roundTrip(TSocksParam::HttpConnect, "127.0.0.1");
  }
  proxyPort = freePort();
  write(folder / "login.conf", "Port " + std::to_string(proxyPort) + common.substr(common.find('\n')) +
                                   "BasicAuth trader s3cret\n");
  Daemon daemon(tinyproxy, {"-d", "-c", (folder / "login.conf").string()}, folder / "login.log");
  ASSERT_TRUE(daemon.listening(proxyPort)) << "tinyproxy did not start; see its log in " << folder;
  try {
    roundTrip(TSocksParam::HttpConnect, "127.0.0.1");
    // Reached only when roundTrip returns normally, which means the proxy let a client without a
    // login through.
    ADD_FAILURE() << "a proxy that demands a login opened the tunnel";
  } catch (const NetError& error) {
    // The client's message must carry the proxy's status 407, which tells a demanded login from
    // other failures.
    EXPECT_NE(std::string(error.what()).find("407"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace testbed
