// The proxy-aware client against the test proxy: exact handshake bytes,
// refusals, early closes, HTTP answer heads, time-outs and cancellation.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "platform/net/net_error.h"
#include "platform/net/tests/refusing_port.h"
#include "runtime/proxy/proxy_tcp_client.h"
#include "testbed/echo/echo_server.h"
#include "testbed/proxy/proxy_server.h"

namespace testbed {
namespace {

using platform::NetError;
using rt::TProxyTCPClient;
using rt::TSocksParam;
using Kind = ProxyHandshake::Kind;
using namespace std::chrono;
using namespace std::string_literals;

// High byte first, as SOCKS sends it: 8080 becomes 1F 90.
std::string portBytes(uint16_t port) { return {static_cast<char>(port >> 8), static_cast<char>(port & 0xFF)}; }

TSocksParam viaProxy(uint16_t proxyPort, uint8_t type, std::string user = {}, std::string password = {}) {
  TSocksParam param;
  param.UseSocks = true;
  param.SocksType = type;
  // The blanks around the address make each test that uses this helper depend on the client
  // trimming them.
  param.SocksHost = " 127.0.0.1 ";
  param.SocksPort = proxyPort;
  // An empty user leaves authentication off, whatever the password.
  param.SocksAuth = !user.empty();
  param.SocksUsername = std::move(user);
  param.SocksPassword = std::move(password);
  return param;
}

// Handshake bytes left unread in the stream would come before the echo and spoil the comparison.
void expectEcho(TProxyTCPClient& client) {
  client.Socket().writeAll(std::string("ping"), 1000);
  char reply[4];
  client.Socket().readExact(reply, sizeof reply, 1000);
  EXPECT_EQ(std::string(reply, 4), "ping");
}

// The error a connect raised; fails the test when it connected.
NetError connectError(TProxyTCPClient& client, const std::string& host, uint16_t port, int timeoutMs = 2000) {
  try {
    client.Connect(host, port, timeoutMs);
  } catch (const NetError& error) {
    // A failed connect must also leave the client reporting that it is not connected.
    EXPECT_FALSE(client.Connected());
    return error;
  }
  // ADD_FAILURE does not leave the function, so a placeholder error is returned; its kind differs
  // from the ones the callers expect.
  ADD_FAILURE() << "connected to " << host << ":" << port;
  return NetError(NetError::Kind::Socket, "");
}

// GoogleTest builds a new fixture for each test, so settings and handshakes of proxy do not carry
// over. proxy is destroyed before echo, the target it relays to.
class ThroughTestProxy : public ::testing::Test {
 protected:
  EchoServer echo;
  ProxyServer proxy;
};

TEST_F(ThroughTestProxy, EchoRoundTripWithExactHandshakeBytes) {
  const std::string p = portBytes(echo.port());
  const std::string connect = "CONNECT 127.0.0.1:" + std::to_string(echo.port()) + " HTTP/1.1\r\n";
  struct Case {
    const char* name;
    uint8_t type;
    const char* host;
    std::string user;
    Kind kind;
    // The whole stream expected from the client up to the relay. The s suffix on literals keeps
    // their NUL bytes: without it "\x05\x01\x00..." would end after two bytes.
    std::string bytes;
  } cases[] = {
      {"SOCKS 4", 0, "127.0.0.1", "", Kind::Socks4, std::string("\x04\x01", 2) + p + "\x7f\x00\x00\x01\x00"s},
      {"SOCKS 4 user id", 0, "localhost", "trader", Kind::Socks4,
       std::string("\x04\x01", 2) + p + "\x7f\x00\x00\x01trader\x00"s},
      {"SOCKS 4A name", 1, "localhost", "", Kind::Socks4A,
       std::string("\x04\x01", 2) + p + "\x00\x00\x00\x01\x00localhost\x00"s},
      {"SOCKS 4A literal", 1, "127.0.0.1", "", Kind::Socks4, std::string("\x04\x01", 2) + p + "\x7f\x00\x00\x01\x00"s},
      {"SOCKS 5 address", 2, "127.0.0.1", "", Kind::Socks5, "\x05\x01\x00\x05\x01\x00\x01\x7f\x00\x00\x01"s + p},
      {"SOCKS 5 name", 2, "localhost", "", Kind::Socks5, "\x05\x01\x00\x05\x01\x00\x03\x09localhost"s + p},
      {"SOCKS 5 login", 2, "127.0.0.1", "trader", Kind::Socks5,
       "\x05\x02\x00\x02\x01\x06trader\x06s3cret\x05\x01\x00\x01\x7f\x00\x00\x01"s + p},
      {"HTTP CONNECT", 3, "127.0.0.1", "", Kind::HttpConnect,
       connect + "Host: 127.0.0.1:" + std::to_string(echo.port()) + "\r\n\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A proxy per case keeps the count of handshakes at one and stops a required login from
    // reaching the next case.
    ProxyServer own;
    // SOCKS 4 sends its user id unchecked, so only the SOCKS 5 case sets a login. There the client
    // offers 00 and 02, and the proxy takes 02.
    if (c.type == 2 && !c.user.empty()) own.requireLogin("trader", "s3cret");
    // The password has blanks around it, yet the expected bytes hold its six bare characters, so
    // the client must trim it.
    TProxyTCPClient client(viaProxy(own.port(), c.type, c.user, c.user.empty() ? "" : " s3cret "));
    client.Connect(c.host, echo.port(), 2000);
    ASSERT_TRUE(client.Connected());
    expectEcho(client);
    auto seen = own.handshakes();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].kind, c.kind);
    EXPECT_EQ(seen[0].bytes, c.bytes);
    EXPECT_TRUE(seen[0].granted);
  }
}

TEST_F(ThroughTestProxy, RefusalsAndEarlyClosesFailTheConnect) {
  const uint16_t closedPort = platform::testing::refusingPort();
  struct Case {
    const char* name;
    uint8_t type;
    uint16_t target;
    // A plain function pointer takes only lambdas without captures, hence the target as a
    // parameter. Null leaves the proxy at its defaults; those cases fail because nothing accepts
    // at closedPort.
    void (*setUp)(ProxyServer&, uint16_t target);
    // A part of the message the client must raise. In the 407 case the proxy itself grants the
    // tunnel and starts to relay; only the head it sends says no. The cut "\x05" is half of the
    // two-byte method reply, so the client is still waiting for the second byte when the
    // connection ends.
    const char* text;
  } cases[] = {
      {"SOCKS 4 target down", 0, closedPort, nullptr, "reply 91"},
      {"SOCKS 5 target down", 2, closedPort, nullptr, "reply 5 (connection refused)"},
      {"HTTP target down", 3, closedPort, nullptr, "502 Bad Gateway"},
      {"SOCKS 4 failure code", 1, echo.port(), [](ProxyServer& p, uint16_t t) { p.refuse(t); }, "reply 91"},
      {"SOCKS 5 failure code", 2, echo.port(), [](ProxyServer& p, uint16_t t) { p.refuse(t, 2); },
       "reply 2 (connection not allowed by ruleset)"},
      {"HTTP forbidden with a body", 3, echo.port(), [](ProxyServer& p, uint16_t t) { p.refuse(t); },
       "refused the tunnel: HTTP/1.1 403 Forbidden"},
      {"HTTP demands a login", 3, echo.port(),
       [](ProxyServer& p, uint16_t) { p.setHttpAnswer("HTTP/1.1 407 Proxy Authentication Required\r\n\r\n"); },
       "407 Proxy Authentication Required"},
      {"SOCKS 5 wants a login", 2, echo.port(), [](ProxyServer& p, uint16_t) { p.requireLogin("u", "p"); },
       "accepts none of the offered authentication methods"},
      {"SOCKS 4 closes early", 0, echo.port(), [](ProxyServer& p, uint16_t) { p.cutAnswer(""); },
       "closed the connection during the handshake"},
      {"SOCKS 5 closes mid-answer", 2, echo.port(), [](ProxyServer& p, uint16_t) { p.cutAnswer("\x05"); },
       "closed the connection during the handshake"},
      {"HTTP closes before the empty line", 3, echo.port(),
       [](ProxyServer& p, uint16_t) { p.cutAnswer("HTTP/1.1 200 OK\r\n"); }, "HTTP proxy recv error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProxyServer own;
    if (c.setUp) c.setUp(own, c.target);
    TProxyTCPClient client(viaProxy(own.port(), c.type));
    NetError error = connectError(client, "127.0.0.1", c.target);
    // Whatever the stage of the failure, the kind is the same; the cases differ in the message
    // alone.
    EXPECT_EQ(error.kind(), NetError::Kind::ConnectFailed);
    EXPECT_NE(std::string(error.what()).find(c.text), std::string::npos) << error.what();
  }
}

TEST_F(ThroughTestProxy, WrongLoginIsRejected) {
  proxy.requireLogin("trader", "s3cret");
  // The user name is right and the password wrong, so the client gets past the choice of method
  // and fails on the login reply 01 01.
  TProxyTCPClient client(viaProxy(proxy.port(), 2, "trader", "wrong"));
  NetError error = connectError(client, "127.0.0.1", echo.port());
  EXPECT_NE(std::string(error.what()).find("rejected the user name or password"), std::string::npos) << error.what();
}

// The four heads end in CRLF CRLF, LF LF, CRLF LF and LF CRLF. A client that looked for CRLF CRLF
// alone would wait for more on the last three and time out.
TEST_F(ThroughTestProxy, HttpAnswerHeadEndsAtItsEmptyLineWhateverTheLineEnds) {
  const char* heads[] = {
      "HTTP/1.1 200 Connection established\r\n\r\n",
      "HTTP/1.0 200 OK\nProxy-Agent: test\n\n",
      "HTTP/1.1 200 OK\r\nProxy-Agent: test\r\n\n",
      "HTTP/1.1 200 OK\n\r\n",
  };
  for (const char* head : heads) {
    SCOPED_TRACE(head);
    // One proxy serves all heads, because it copies its settings anew for each connection.
    proxy.setHttpAnswer(head);
    TProxyTCPClient client(viaProxy(proxy.port(), 3));
    client.Connect("127.0.0.1", echo.port(), 2000);
    expectEcho(client);  // not one byte of the echo was taken for the head
  }
}

TEST_F(ThroughTestProxy, ProxyThatIsDownNamesTheProxy) {
  uint16_t downPort;
  {
    // Leaving the block stops this proxy, so its port number is known but no longer served.
    ProxyServer gone;
    downPort = gone.port();
  }
  TProxyTCPClient client(viaProxy(downPort, 2));
  // The echo server is up, so the failure can come only from the proxy, and the message must give
  // the proxy's address rather than the target's.
  NetError error = connectError(client, "127.0.0.1", echo.port());
  EXPECT_EQ(error.kind(), NetError::Kind::ConnectFailed);
  EXPECT_NE(std::string(error.what()).find("127.0.0.1:" + std::to_string(downPort)), std::string::npos)
      << error.what();
}

TEST_F(ThroughTestProxy, SlowProxyAnswerTimesOutAndCancelEndsItAtOnce) {
  // The delay is far longer than the 150 ms limit and the 5 s bound below, so neither result can
  // come from a late answer of the proxy.
  proxy.delay(echo.port(), 30000);
  TProxyTCPClient slow(viaProxy(proxy.port(), 2));
  EXPECT_EQ(connectError(slow, "127.0.0.1", echo.port(), 150).kind(), NetError::Kind::ConnectTimeout);

  TProxyTCPClient cancelled(viaProxy(proxy.port(), 3));
  auto start = steady_clock::now();
  // Connect blocks, so it runs on another thread while this one cancels. pending is declared after
  // the client: its destructor waits for the task, and the client must outlive that.
  auto pending = std::async(std::launch::async, [&] { return connectError(cancelled, "127.0.0.1", echo.port(), 30000); });
  // Gives the connect time to get under way, so that Cancel meets a pending attempt.
  std::this_thread::sleep_for(milliseconds(50));
  cancelled.Cancel();
  // The bounded wait reports a Cancel without effect as a failure here, before get would block on
  // it.
  ASSERT_EQ(pending.wait_for(seconds(5)), std::future_status::ready);
  EXPECT_EQ(pending.get().kind(), NetError::Kind::Cancelled);
  EXPECT_LT(steady_clock::now() - start, seconds(5));
}

TEST_F(ThroughTestProxy, SettingsOfAConnectedClientStayAndEventsFireOnce) {
  TProxyTCPClient client(viaProxy(proxy.port(), 1));
  int connects = 0, disconnects = 0;
  client.OnConnected = [&] { ++connects; };
  client.OnDisconnected = [&] { ++disconnects; };
  client.Connect("127.0.0.1", echo.port(), 2000);
  expectEcho(client);  // the proxy records a handshake before it relays
  TSocksParam direct;
  // Settings given while connected must not take hold: the getters still show the proxy and type
  // 1.
  client.SetSocksParam(&direct);
  EXPECT_TRUE(client.GetUseSocks());
  EXPECT_EQ(client.GetSocksType(), 1);
  client.Disconnect();
  // The second call finds the client already disconnected and must not fire the event again.
  client.Disconnect();
  EXPECT_EQ(connects, 1);
  EXPECT_EQ(disconnects, 1);

  // The same call takes effect now that the client is disconnected.
  client.SetSocksParam(&direct);
  EXPECT_FALSE(client.GetUseSocks());
  client.Connect("127.0.0.1", echo.port(), 2000);
  expectEcho(client);
  EXPECT_EQ(proxy.handshakes().size(), 1u);  // the second connect went direct
}

}  // namespace
}  // namespace testbed
