#pragma once
// A threaded server on 127.0.0.1 for the test servers: one thread accepts,
// one thread per connection runs the handler. stop() closes every open
// connection and joins every thread, so no test leaves a server running.
#include <atomic>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/core/event.h"
#include "platform/net/tcp_client.h"
#include "platform/net/tcp_listener.h"

namespace platform {

class TcpServer {
 public:
  using Handler = std::function<void(TcpClient& connection)>;

  explicit TcpServer(Handler handler, uint16_t port = 0);
  ~TcpServer();
  TcpServer(const TcpServer&) = delete;
  TcpServer& operator=(const TcpServer&) = delete;

  uint16_t port() const { return listener_.port(); }
  void stop();
  // Waits up to ms; true when the server is stopping (handlers use it to delay).
  bool waitForStop(int ms) { return stopping_.wait(ms); }
  // Ties a handler's own outgoing connection to the server, so that stop()
  // closes it too; untie before the connection is destroyed.
  void tie(TcpClient& connection);
  void untie(TcpClient& connection);

 private:
  struct Session {
    std::unique_ptr<TcpClient> connection;
    std::thread thread;
    std::atomic<bool> done{false};
  };
  void acceptLoop();
  void reapFinished();

  Handler handler_;
  TcpListener listener_;
  Event stopping_{Event::Reset::Manual};
  std::mutex mutex_;
  std::list<Session> sessions_;
  std::list<TcpClient*> tied_;
  std::thread acceptor_;
};

}  // namespace platform
