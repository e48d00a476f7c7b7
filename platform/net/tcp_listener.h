#pragma once
// A listening socket on 127.0.0.1 for the test servers.
#include <cstdint>
#include <memory>

#include "platform/net/tcp_client.h"

namespace platform {

class TcpListener {
 public:
  // Listens on 127.0.0.1:port; port 0 takes a free one (see port()).
  explicit TcpListener(uint16_t port = 0, int backlog = 64);
  ~TcpListener();
  TcpListener(const TcpListener&) = delete;
  TcpListener& operator=(const TcpListener&) = delete;

  uint16_t port() const { return port_; }
  // The next connection, or nullptr when timeoutMs passed or stop() was called.
  std::unique_ptr<TcpClient> accept(int timeoutMs = -1);
  // Ends a pending accept and every later one (any thread).
  void stop();

 private:
  int fd_ = -1;
  int wakeFd_ = -1;
  uint16_t port_ = 0;
};

}  // namespace platform
