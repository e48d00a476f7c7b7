/*
 * Echoes each connection: whatever one read returns, at most 4096 bytes, is written back before
 * the next read.
 */
#include "testbed/echo/echo_server.h"

namespace testbed {

EchoServer::EchoServer(uint16_t port)
    : server_(
          [](platform::TcpClient& connection) {
            char buffer[4096];
            for (;;) {
              size_t got = connection.readSome(buffer, sizeof buffer, -1);
              connection.writeAll(buffer, got, 5000);
            }
          },
          port) {}

}  // namespace testbed
