/*
 * Checks that a stop releases threads blocked on sockets: first one waiting in a listener's
 * accept, then server handlers waiting in reads. The waits allow five seconds against time-outs of
 * 30, so a pass means the stop ended the blocking and not the time-out.
 */
#include "platform/net/tcp_server.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace platform {
namespace {

using namespace std::chrono;

TEST(TcpListener, AcceptEndsOnTimeOutAndOnStop) {
  TcpListener listener;
  EXPECT_EQ(listener.accept(20), nullptr);
  auto pending = std::async(std::launch::async, [&] { return listener.accept(30000); });
  listener.stop();
  ASSERT_EQ(pending.wait_for(seconds(5)), std::future_status::ready);
  EXPECT_EQ(pending.get(), nullptr);
}

TEST(TcpServer, StopEndsHandlersBlockedOnTheirConnectionsAndOnTiedOnes) {
  std::atomic<int> tied{0}, ended{0};
  TcpListener silent;  // the far side of a handler's own connection, never answers
  TcpServer* self = nullptr;
  TcpServer server([&](TcpClient& connection) {
    TcpClient outgoing;
    outgoing.connect("127.0.0.1", silent.port(), 1000);
    self->tie(outgoing);
    ++tied;
    char byte;
    try {
      // Nothing accepts on silent, so no byte arrives here and the read lasts until the stop or
      // its time-out.
      outgoing.readExact(&byte, 1, 30000);
    } catch (...) {
      ++ended;
    }
    self->untie(outgoing);
    connection.readExact(&byte, 1, 30000);
  });
  // Set before any client connects, because the handler dereferences self.
  self = &server;
  TcpClient first, second;
  first.connect("127.0.0.1", server.port(), 1000);
  second.connect("127.0.0.1", server.port(), 1000);
  // Stopping before both handlers have tied their connection would not test the tied case.
  for (int i = 0; i < 5000 && tied < 2; ++i) std::this_thread::sleep_for(milliseconds(1));
  ASSERT_EQ(tied.load(), 2);
  auto stopped = std::async(std::launch::async, [&] { server.stop(); });
  ASSERT_EQ(stopped.wait_for(seconds(5)), std::future_status::ready);
  EXPECT_EQ(ended.load(), 2);
}

}  // namespace
}  // namespace platform
