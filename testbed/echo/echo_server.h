#pragma once
// Sends back every byte it receives, on every connection, until stopped.
#include <cstdint>

#include "platform/net/tcp_server.h"

namespace testbed {

class EchoServer {
 public:
  explicit EchoServer(uint16_t port = 0);
  uint16_t port() const { return server_.port(); }
  void stop() { server_.stop(); }

 private:
  platform::TcpServer server_;
};

}  // namespace testbed
