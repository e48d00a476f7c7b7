/*
 * Drives the market server over a real loopback socket, with a client that builds its 32-byte
 * request headers by hand. One test checks scripted replies under a shortened reply header and the
 * record kept of the request. The other walks a single connection through silence, an echo, an
 * unasked push and a scripted close, so its steps depend on their order.
 */
#include "testbed/market/market_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>

namespace testbed {
namespace {

// A bare client that frames requests the way the program does.
class RawClient {
 public:
  // A constructor cannot use ASSERT, so the outcome of the connection is kept for the test to
  // check. The five-second receive limit turns a missing reply into a short read instead of a
  // hang.
  explicit RawClient(uint16_t port) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    timeval limit{5, 0};
    ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  }
  ~RawClient() { ::close(fd_); }
  bool connected() const { return connected_; }

  void send(uint16_t protocol, const std::string& body) {
    unsigned char header[32] = {};
    // Length and protocol go high byte first, and the length counts the body alone: "hello" to
    // 0x0102 starts 00 05 01 02. Two bytes hold at most 65535.
    header[0] = static_cast<unsigned char>(body.size() >> 8);
    header[1] = static_cast<unsigned char>(body.size());
    header[2] = static_cast<unsigned char>(protocol >> 8);
    header[3] = static_cast<unsigned char>(protocol);
    std::memcpy(header + 4, "00000N", 6);
    std::string bytes(reinterpret_cast<char*>(header), 32);
    bytes += body;
    ASSERT_EQ(::send(fd_, bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
  }
  // Reads `size` bytes; fewer when the server closed.
  std::string read(std::size_t size) {
    std::string bytes(size, '\0');
    std::size_t got = 0;
    // TCP may deliver a reply in pieces, so reading goes on until the size is reached, the peer
    // closes or the limit expires.
    while (got < size) {
      ssize_t n = ::recv(fd_, bytes.data() + got, size - got, 0);
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return bytes;
  }

 private:
  int fd_ = -1;
  bool connected_ = false;
};

TEST(MarketServerTest, AnswersAsScriptedWithItsHeaderSizeAndRecordsRequests) {
  MarketServer server(6);
  server.script(0x0102, {MarketStep::reply({0x0102, "00000", 'Y', "abc"}), MarketStep::reply({0x0102, "00012", 'N', "d"})});
  RawClient client(server.port());
  ASSERT_TRUE(client.connected());
  client.send(0x0102, "hello");

  const std::string reply = client.read(6 + 3 + 6 + 1);
  // The explicit length 6 keeps the zero bytes, and splitting the literal before "00" stops the
  // \x02 escape from swallowing the digits. Six bytes cut the code after two characters, so
  // "00012" shows as "00" too.
  EXPECT_EQ(reply, std::string("\x00\x03\x01\x02" "00", 6) + "abc" + std::string("\x00\x01\x01\x02" "00", 6) + "d");
  ASSERT_TRUE(server.waitReceived(1));
  const ReceivedPacket in = server.received().at(0);
  EXPECT_EQ(in.connection, 1);
  EXPECT_EQ(in.packet.protocol, 0x0102);
  EXPECT_EQ(in.packet.body, "hello");
  EXPECT_EQ(in.header.size(), 32u);
}

TEST(MarketServerTest, UnscriptedRequestsGetSilenceOrAnEchoAndCloseEndsTheConnection) {
  MarketServer server;
  server.script(0x0900, {MarketStep::close()});
  RawClient client(server.port());
  client.send(0x0300, "quiet");
  // The silent request must be recorded before echoing is switched on, or it could be echoed as
  // well.
  ASSERT_TRUE(server.waitReceived(1));
  server.echoUnscripted(true);
  client.send(0x0301, "echo");
  const std::string echo = client.read(32 + 4);
  ASSERT_EQ(echo.size(), 36u);
  EXPECT_EQ(static_cast<unsigned char>(echo[3]), 0x01);  // the echo, not a reply to the silent request
  EXPECT_EQ(echo.substr(32), "echo");

  ASSERT_TRUE(server.push({0x0400, "00000", 'N', "push"}));
  EXPECT_EQ(client.read(36).substr(32), "push");
  client.send(0x0900, "");
  EXPECT_EQ(client.read(1), "");
}

}  // namespace
}  // namespace testbed
