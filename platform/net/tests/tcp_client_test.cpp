/*
 * Drives TcpClient over real loopback sockets against a TcpServer, a bare TcpListener or a
 * listener whose queue is full. Failures are checked by the kind of the NetError that failureOf()
 * hands back, and in places by its text. Tests of cancel() and close() on a pending call block in
 * one thread and act from another. They use a long time-out or none, with a much shorter bound on
 * the wait, so a pass shows that the call was ended early.
 */
#include "platform/net/tcp_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "platform/net/net_error.h"
#include "platform/net/resolve.h"
#include "platform/net/tcp_listener.h"
#include "platform/net/tcp_server.h"
#include "platform/net/tests/stalled_resolver.h"

namespace platform {
namespace {

using Kind = NetError::Kind;
using namespace std::chrono;

// Runs body and answers the kind of NetError it threw.
template <typename Body>
NetError failureOf(Body body) {
  try {
    body();
  } catch (const NetError& error) {
    return error;
  }
  // Records the failure without leaving the test; the error returned below lets the caller's
  // checks go on.
  ADD_FAILURE() << "no NetError thrown";
  return NetError(Kind::Socket, "");
}

// A listener whose one-slot queue is taken, so that further connects hang
// unanswered like a host that drops SYNs.
struct HangingHost {
  // Linux admits one connection at backlog 0. filler takes that place, and nobody accepts it.
  TcpListener listener{0, 0};
  TcpClient filler;
  HangingHost() { filler.connect("127.0.0.1", listener.port(), 1000); }
};

TEST(TcpClient, EchoRoundTripByNameAndAddress) {
  // Loops until the client closes; readSome then throws Closed, which the server catches, and that
  // ends the session.
  TcpServer echo([](TcpClient& connection) {
    char buffer[256];
    for (;;) {
      size_t got = connection.readSome(buffer, sizeof buffer, -1);
      connection.writeAll(buffer, got, 1000);
    }
  });
  for (const char* host : {"127.0.0.1", "localhost"}) {
    TcpClient client;
    client.connect(host, echo.port(), 1000);
    EXPECT_TRUE(client.connected());
    client.writeAll(std::string("hello, market"), 1000);
    // "hello, market" has 13 characters; readExact waits for all of them even if the echo comes in
    // pieces.
    char reply[13];
    client.readExact(reply, sizeof reply, 1000);
    EXPECT_EQ(std::string(reply, sizeof reply), "hello, market") << host;
    client.close();
    EXPECT_FALSE(client.connected());
  }
}

TEST(TcpClient, RefusedConnectNamesHostAndPort) {
  uint16_t port;
  {
    TcpListener closed;
    port = closed.port();
  }
  TcpClient client;
  NetError error = failureOf([&] { client.connect("127.0.0.1", port, 1000); });
  EXPECT_EQ(error.kind(), Kind::ConnectFailed);
  EXPECT_NE(std::string(error.what()).find("127.0.0.1:" + std::to_string(port)), std::string::npos) << error.what();
  EXPECT_FALSE(client.connected());
}

TEST(TcpClient, HangingHostTimesOutWithinItsConnectTimeOut) {
  HangingHost host;
  TcpClient client;
  auto start = steady_clock::now();
  NetError error = failureOf([&] { client.connect("127.0.0.1", host.listener.port(), 150); });
  EXPECT_EQ(error.kind(), Kind::ConnectTimeout) << error.what();
  // Leaves 10 ms of slack below the 150 ms time-out.
  EXPECT_GE(steady_clock::now() - start, milliseconds(140));
  EXPECT_LT(steady_clock::now() - start, seconds(5));
}

TEST(TcpClient, CancelFromAnotherThreadEndsAPendingConnectAtOnce) {
  HangingHost host;
  TcpClient client;
  auto start = steady_clock::now();
  auto pending = std::async(std::launch::async, [&] {
    return failureOf([&] { client.connect("127.0.0.1", host.listener.port(), 30000); });
  });
  // Gives the connect time to start waiting. Should it start later still, the result is the same,
  // since the cancel stays in force.
  std::this_thread::sleep_for(milliseconds(50));
  client.cancel();
  ASSERT_EQ(pending.wait_for(seconds(5)), std::future_status::ready);
  EXPECT_EQ(pending.get().kind(), Kind::Cancelled);
  EXPECT_LT(steady_clock::now() - start, seconds(5));

  // A cancel stays in force until reset, so a connect that starts late is not lost.
  EXPECT_EQ(failureOf([&] { client.connect("127.0.0.1", host.listener.port(), 30000); }).kind(), Kind::Cancelled);
  // After the reset the same host gives an ordinary time-out again.
  client.resetCancel();
  EXPECT_EQ(failureOf([&] { client.connect("127.0.0.1", host.listener.port(), 50); }).kind(), Kind::ConnectTimeout);
}

class ConnectedPair : public ::testing::Test {
 protected:
  TcpListener listener;
  TcpClient client;
  std::unique_ptr<TcpClient> server;
  void SetUp() override {
    // One thread is enough: the kernel completes the handshake from the backlog before accept() is
    // called.
    client.connect("127.0.0.1", listener.port(), 1000);
    server = listener.accept(1000);
    ASSERT_NE(server, nullptr);
  }
};

TEST_F(ConnectedPair, ReadTimesOutWhenTooFewBytesArrive) {
  // readExact takes these 3 bytes, waits for 5 more and gives up after 50 ms in all.
  server->writeAll(std::string("abc"), 1000);
  char buffer[8];
  NetError error = failureOf([&] { client.readExact(buffer, sizeof buffer, 50); });
  EXPECT_EQ(error.kind(), Kind::Timeout);
  EXPECT_NE(std::string(error.what()).find("3 of 8 bytes"), std::string::npos) << error.what();
}

TEST_F(ConnectedPair, PeerThatClosedIsDetected) {
  server->writeAll(std::string("xy"), 1000);
  // Destroying the accepted client closes its descriptor, which the other side sees as the end of
  // the stream.
  server.reset();
  char buffer[2];
  client.readExact(buffer, 2, 1000);  // bytes sent before the close still arrive
  EXPECT_TRUE(client.peerClosed());
  EXPECT_EQ(failureOf([&] { client.readExact(buffer, 1, 1000); }).kind(), Kind::Closed);
}

TEST_F(ConnectedPair, CloseFromAnotherThreadEndsAPendingRead) {
  EXPECT_FALSE(client.peerClosed());
  auto pending = std::async(std::launch::async, [&] {
    char byte;
    return failureOf([&] { client.readExact(&byte, 1, 30000); });
  });
  std::this_thread::sleep_for(milliseconds(50));
  client.close();
  ASSERT_EQ(pending.wait_for(seconds(5)), std::future_status::ready);
  EXPECT_EQ(pending.get().kind(), Kind::Closed);
  // close() cleared connected_, so the write fails before send, while the read above learned of it
  // from recv returning 0.
  EXPECT_EQ(failureOf([&] { client.writeAll(std::string("x"), 1000); }).kind(), Kind::NotConnected);
}

TEST(TcpClient, StalledNameLookupEndsAtTheTimeOutOrWhenCancelledOrClosed) {
  testing::StalledResolver resolver;
  // The cancel and close cases have no deadline (-1), so only the second thread can end their
  // lookup.
  const struct {
    const char* what;
    int timeoutMs;
    void (*end)(TcpClient&);
    Kind kind;
  } cases[] = {
      {"time-out", 200, nullptr, Kind::ConnectTimeout},
      {"cancel", -1, [](TcpClient& client) { client.cancel(); }, Kind::Cancelled},
      {"close", -1, [](TcpClient& client) { client.close(); }, Kind::ConnectFailed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TcpClient client;
    std::thread ender;
    if (c.end) {
      ender = std::thread([&client, end = c.end] {
        std::this_thread::sleep_for(milliseconds(100));
        end(client);
      });
    }
    const auto started = steady_clock::now();
    // The port is never used, because the lookup gives no address.
    EXPECT_EQ(failureOf([&] { client.connect("stalled.test", 9, c.timeoutMs); }).kind(), c.kind);
    EXPECT_LT(steady_clock::now() - started, milliseconds(2000));
    // Joined before client goes out of scope, since the thread holds a reference to it.
    if (ender.joinable()) ender.join();
  }
  TcpListener listener(0, 1);
  TcpClient client;
  client.connect("market.test", listener.port(), 1000);  // a name the lookup knows
  EXPECT_TRUE(client.connected());
}

TEST(TcpClient, WriteWithoutConnectionFails) {
  TcpClient client;
  // fd_ is still -1, so this write and the read below fail at once and the 100 ms do not matter.
  EXPECT_EQ(failureOf([&] { client.writeAll(std::string("x"), 100); }).kind(), Kind::NotConnected);
  char byte;
  EXPECT_EQ(failureOf([&] { client.readExact(&byte, 1, 100); }).kind(), Kind::NotConnected);
}

}  // namespace
}  // namespace platform
