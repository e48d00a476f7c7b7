/*
 * Checks that a direct connector reaches a live local listener, then rejects out-of-range ports
 * with a NetError naming the port.
 */
#include "runtime/network/proxy_connector.h"

#include <gtest/gtest.h>

#include "platform/net/net_error.h"
#include "platform/net/tcp_listener.h"
#include "runtime/network/connection.h"

namespace rt {
namespace {

TEST(ProxyConnector, PortOutsideTheTcpRangeIsRefusedNotWrapped) {
  platform::TcpListener live;
  Connector connect = proxyConnector("/nonexistent/Proxy.ini");  // direct connections
  EXPECT_TRUE(connect(RaceHost{0, "127.0.0.1", live.port(), 1000})->connected());
  // Cut to 16 bits, live.port() + 65536 equals live.port() and would reach the listener, so
  // wrapping would show up as a successful connection.
  for (int port : {live.port() + 65536, 0, -1}) {
    try {
      connect(RaceHost{0, "127.0.0.1", port, 1000});
      ADD_FAILURE() << "connected with port " << port;
    } catch (const platform::NetError& error) {
      EXPECT_EQ(std::string(error.what()), "connect to 127.0.0.1: invalid port " + std::to_string(port));
    }
  }
}

}  // namespace
}  // namespace rt
