/*
 * Runs the handler of each accepted connection on its own thread until stop() or the destructor.
 * The accept loop joins finished sessions when a new connection arrives, and stop() cancels and
 * joins the rest. mutex_ guards the session list and the tied connections while threads are
 * running.
 */
#include "platform/net/tcp_server.h"

#include <algorithm>

namespace platform {

// acceptor_ is declared last, so its thread starts when all other members are built.
TcpServer::TcpServer(Handler handler, uint16_t port)
    : handler_(std::move(handler)), listener_(port), acceptor_([this] { acceptLoop(); }) {}

TcpServer::~TcpServer() { stop(); }

void TcpServer::acceptLoop() {
  while (auto connection = listener_.accept()) {
    std::lock_guard lock(mutex_);
    reapFinished();
    if (stopping_.isSet()) return;
    // List elements do not move, so the thread's reference survives later insertions.
    Session& session = sessions_.emplace_back();
    session.connection = std::move(connection);
    session.thread = std::thread([this, &session] {
      try {
        handler_(*session.connection);
      } catch (const std::exception&) {
        // A test server drops the one connection that failed and goes on.
      }
      session.connection->close();
      session.done = true;
    });
  }
}

void TcpServer::reapFinished() {
  for (auto it = sessions_.begin(); it != sessions_.end();) {
    if (it->done) {
      it->thread.join();
      it = sessions_.erase(it);
    } else {
      ++it;
    }
  }
}

void TcpServer::tie(TcpClient& connection) {
  std::lock_guard lock(mutex_);
  tied_.push_back(&connection);
  if (stopping_.isSet()) connection.cancel();
}

void TcpServer::untie(TcpClient& connection) {
  std::lock_guard lock(mutex_);
  tied_.remove(&connection);
}

void TcpServer::stop() {
  stopping_.set();
  listener_.stop();
  if (acceptor_.joinable()) acceptor_.join();
  {
    std::lock_guard lock(mutex_);
    for (auto& session : sessions_) session.connection->cancel();
    for (auto* connection : tied_) connection->cancel();
  }
  // Joined without mutex_, because a handler may need it for untie() before it can end. With the
  // acceptor gone, no session is added.
  for (auto& session : sessions_) {
    if (session.thread.joinable()) session.thread.join();
  }
  sessions_.clear();
}

}  // namespace platform
