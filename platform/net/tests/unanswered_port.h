#pragma once
// A listener on 127.0.0.1 whose backlog is full: further connects get no
// answer and hang until their time-out, as on a server that stopped
// answering.
#include <memory>
#include <vector>

#include "platform/net/net_error.h"
#include "platform/net/tcp_client.h"
#include "platform/net/tcp_listener.h"

namespace platform::testing {

struct UnansweredPort {
  UnansweredPort() {
    for (int i = 0; i < 4; ++i) {
      auto client = std::make_unique<TcpClient>();
      try {
        client->connect("127.0.0.1", listener.port(), 200);
      } catch (const NetError&) {
        return;  // the backlog is full now
      }
      fillers.push_back(std::move(client));
    }
  }
  uint16_t port() const { return listener.port(); }

  TcpListener listener{0, 0};
  std::vector<std::unique_ptr<TcpClient>> fillers;
};

}  // namespace platform::testing
