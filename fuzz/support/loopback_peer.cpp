/*
 * Plays the server for one connection on loopback: a thread accepts a client, sends the prepared
 * answer without reading any request first, then discards what the client sends until it closes.
 * Peers share one listening socket, so two alive at once could take each other's client.
 */
#include "fuzz/support/loopback_peer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace fuzz {
namespace {

constexpr int kNoClientAfterMs = 1000;

void sendAll(int fd, const std::string& bytes) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    // Without MSG_NOSIGNAL, a client that has already closed would end the process with SIGPIPE.
    const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // the client went away early
    sent += static_cast<std::size_t>(n);
  }
}

// Closing with unread input would reset the connection and could cost the client the end of the
// answer.
void drainUntilClosed(int fd) {
  char sink[4096];
  for (;;) {
    const ssize_t n = ::recv(fd, sink, sizeof sink, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
  }
}

// One listener for the whole run: a port per input would use up the ports.
struct Listener {
  int fd;
  uint16_t port;
  Listener() {
    fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port is still zero at bind, so the system picks a free one and getsockname reads it
    // back.
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 4) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      throw std::runtime_error("cannot listen on 127.0.0.1");
    }
    port = ntohs(address.sin_port);
  }
};

const Listener& listener() {
  static const Listener shared;
  return shared;
}

}  // namespace

LoopbackPeer::LoopbackPeer(std::string answer)
    : answer_(std::move(answer)), listener_(listener().fd), port_(listener().port) {
  thread_ = std::thread([this] { serve(); });
}

// Waits for the client to close, so disconnect it before the peer goes out of scope.
LoopbackPeer::~LoopbackPeer() { thread_.join(); }

void LoopbackPeer::serve() {
  pollfd waiting{listener_, POLLIN, 0};
  if (::poll(&waiting, 1, kNoClientAfterMs) != 1) return;
  const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
  if (fd < 0) return;
  sendAll(fd, answer_);
  ::shutdown(fd, SHUT_WR);
  drainUntilClosed(fd);
  ::close(fd);
}

}  // namespace fuzz
