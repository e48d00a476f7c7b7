/*
 * Accepts loopback connections and hands each out as a TcpClient that carries the peer's address
 * and port. accept() polls the listening socket together with an eventfd, and stop() writes to
 * that eventfd. Nothing reads the eventfd back, so it stays readable and a stopped listener stays
 * stopped.
 */
#include "platform/net/tcp_listener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "platform/net/net_error.h"

namespace platform {

TcpListener::TcpListener(uint16_t port, int backlog) {
  fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  wakeFd_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  int one = 1;
  setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (fd_ < 0 || wakeFd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
      ::listen(fd_, backlog) != 0 || getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    // Saved before the closes, which may overwrite errno. The destructor does not run after a
    // throwing constructor, so both descriptors are closed here.
    int error = errno;
    if (fd_ >= 0) ::close(fd_);
    if (wakeFd_ >= 0) ::close(wakeFd_);
    throw NetError(NetError::Kind::Socket,
                   "cannot listen on " + endpointText("127.0.0.1", port) + ": " + errnoText(error));
  }
  // getsockname has filled in the bound port, which matters when port was 0.
  port_ = ntohs(address.sin_port);
}

TcpListener::~TcpListener() {
  ::close(fd_);
  ::close(wakeFd_);
}

std::unique_ptr<TcpClient> TcpListener::accept(int timeoutMs) {
  for (;;) {
    pollfd fds[2] = {{fd_, POLLIN, 0}, {wakeFd_, POLLIN, 0}};
    int rc = ::poll(fds, 2, timeoutMs);
    if (rc < 0 && errno == EINTR) continue;
    // A stop wins over a connection that is waiting at the same time.
    if (rc <= 0 || fds[1].revents != 0) return nullptr;
    sockaddr_in peer{};
    socklen_t length = sizeof peer;
    int fd = ::accept4(fd_, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) {
      // A connection may be gone between poll and accept4; the non-blocking socket then gives an
      // error instead of hanging.
      if (errno == EAGAIN || errno == EINTR || errno == ECONNABORTED) continue;
      throw NetError(NetError::Kind::Socket, "accept on " + endpointText("127.0.0.1", port_) + ": " + errnoText(errno));
    }
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &peer.sin_addr, text, sizeof text);
    return std::unique_ptr<TcpClient>(new TcpClient(fd, text, ntohs(peer.sin_port)));
  }
}

void TcpListener::stop() {
  uint64_t one = 1;
  (void)::write(wakeFd_, &one, sizeof one);
}

}  // namespace platform
