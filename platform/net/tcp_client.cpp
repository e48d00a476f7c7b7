/*
 * Runs connects, reads and writes on a non-blocking socket, trying the system call first and
 * polling only when it would block. waitFor() polls the socket together with an eventfd, so
 * cancel() and close() can wake a waiting thread after setting an atomic flag that tells it why.
 * One Deadline spans all the waits of a call. Names are looked up on a detached thread that
 * reports through its own eventfd. close() only shuts the socket down; the descriptor is freed by
 * the next connect() or by the destructor.
 */
#include "platform/net/tcp_client.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <thread>

#include "platform/net/deadline.h"
#include "platform/net/resolve.h"

namespace platform {
namespace {

// One read sets the eventfd's count to 0, however many wake-ups it held; the next fails with
// EAGAIN and ends the loop.
void drain(int wakeFd) {
  uint64_t count;
  while (::read(wakeFd, &count, sizeof count) > 0) {
  }
}

}  // namespace

TcpClient::TcpClient() : wakeFd_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
  if (wakeFd_ < 0) throw NetError(NetError::Kind::Socket, "cannot create a wake-up event: " + errnoText(errno));
}

// Takes over connectedFd, which must already be non-blocking: readSome and writeAll wait only
// after EAGAIN. Delegating first creates the wake-up event.
TcpClient::TcpClient(int connectedFd, std::string host, uint16_t port) : TcpClient() {
  // Small messages go out at once on accepted connections too.
  int one = 1;
  setsockopt(connectedFd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  fd_ = connectedFd;
  host_ = std::move(host);
  port_ = port;
  connected_ = true;
}

TcpClient::~TcpClient() {
  releaseSocket();
  ::close(wakeFd_);
}

std::string TcpClient::endpoint() const { return endpointText(host_, port_); }

void TcpClient::fail(NetError::Kind kind, const std::string& what) const {
  throw NetError(kind, what);
}

void TcpClient::releaseSocket() {
  std::lock_guard lock(mutex_);
  releaseSocketLocked();
}

// Under the mutex, close() cannot shut down a descriptor number that was just freed and perhaps
// reused. Setting -1 makes a second call harmless.
void TcpClient::releaseSocketLocked() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  connected_ = false;
}

void TcpClient::connect(const std::string& host, uint16_t port, int timeoutMs) {
  releaseSocket();
  host_ = host;
  port_ = port;
  // The lookup and the handshake share this deadline: with 1000 ms and a lookup of 300 ms, about
  // 700 ms remain for the handshake.
  const Deadline deadline(timeoutMs);
  if (cancelled_) fail(NetError::Kind::Cancelled, "connect to " + endpoint() + " cancelled");
  {
    // Clears an abort left by an earlier connect before connecting_ lets close() request a new
    // one.
    std::lock_guard lock(mutex_);
    abortConnect_ = false;
    connecting_ = true;
  }
  // Clears the flag on every way out, throws included, so that a later close() is not taken for an
  // abort.
  struct ConnectingFlag {
    std::atomic<bool>& flag;
    ~ConnectingFlag() { flag = false; }
  } connectingFlag{connecting_};
  in_addr address = resolve(host, deadline);

  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) fail(NetError::Kind::Socket, "cannot create a socket for " + endpoint() + ": " + errnoText(errno));
  {
    std::lock_guard lock(mutex_);
    fd_ = fd;
    if (abortConnect_) {
      releaseSocketLocked();
      fail(NetError::Kind::ConnectFailed, "connect to " + endpoint() + " closed while connecting");
    }
  }

  sockaddr_in target{};
  target.sin_family = AF_INET;
  target.sin_port = htons(port);
  target.sin_addr = address;
  if (::connect(fd, reinterpret_cast<sockaddr*>(&target), sizeof target) != 0) {
    if (errno != EINPROGRESS) {
      int error = errno;
      releaseSocket();
      fail(NetError::Kind::ConnectFailed, "connect to " + endpoint() + " failed: " + errnoText(error));
    }
    try {
      if (waitFor(POLLOUT, deadline, "connect to") == WaitResult::TimedOut) {
        fail(NetError::Kind::ConnectTimeout,
             "connect to " + endpoint() + " timed out after " + std::to_string(timeoutMs) + " ms");
      }
    } catch (...) {
      releaseSocket();
      throw;
    }
    // A failed handshake ends the wait too, so SO_ERROR has to tell success (0) from, say,
    // ECONNREFUSED.
    int error = 0;
    socklen_t length = sizeof error;
    getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length);
    if (error != 0) {
      releaseSocket();
      fail(NetError::Kind::ConnectFailed, "connect to " + endpoint() + " failed: " + errnoText(error));
    }
  }
  int one = 1;
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  connected_ = true;
}

bool TcpClient::connected() const { return connected_; }

void TcpClient::close() {
  std::lock_guard lock(mutex_);
  if (connecting_) {
    abortConnect_ = true;
    uint64_t one = 1;
    (void)::write(wakeFd_, &one, sizeof one);
  }
  // shutdown wakes a reader waiting in poll while the descriptor stays reserved; closing it here
  // could let that reader touch a reused number.
  if (fd_ >= 0 && connected_) ::shutdown(fd_, SHUT_RDWR);
  connected_ = false;
}

void TcpClient::cancel() {
  // The flag goes first, so the woken thread finds it set. The eventfd keeps its count, so a poll
  // that starts later wakes too.
  cancelled_ = true;
  uint64_t one = 1;
  (void)::write(wakeFd_, &one, sizeof one);
}

void TcpClient::resetCancel() {
  cancelled_ = false;
  drain(wakeFd_);
}

// Checks in a fixed order: cancel beats abort, abort beats readiness, and readiness beats the
// deadline. With 0 ms left, a ready socket therefore still gives Ready. An error or hang-up also
// counts as Ready, and the caller's next system call on the socket reports it.
TcpClient::WaitResult TcpClient::waitFor(short events, const Deadline& deadline, const char* what) {
  for (;;) {
    pollfd fds[2] = {{fd_, events, 0}, {wakeFd_, POLLIN, 0}};
    int rc = ::poll(fds, 2, deadline.remainingMs());
    if (rc < 0) {
      if (errno == EINTR) continue;
      fail(NetError::Kind::Socket, std::string(what) + " " + endpoint() + ": " + errnoText(errno));
    }
    if (cancelled_) fail(NetError::Kind::Cancelled, std::string(what) + " " + endpoint() + " cancelled");
    if (connecting_ && abortConnect_) {
      fail(NetError::Kind::ConnectFailed, std::string(what) + " " + endpoint() + " closed while connecting");
    }
    if (fds[1].revents != 0) drain(wakeFd_);  // a wake-up meant for an earlier operation
    if (fds[0].revents != 0) return WaitResult::Ready;
    if (rc == 0 || deadline.passed()) return WaitResult::TimedOut;
  }
}

// size must be at least 1, because a recv of 0 bytes can return 0, which is taken here for a
// closed connection.
size_t TcpClient::readSome(void* data, size_t size, int timeoutMs) {
  const Deadline deadline(timeoutMs);
  for (;;) {
    if (fd_ < 0) fail(NetError::Kind::NotConnected, "read from " + endpoint() + ": not connected");
    ssize_t got = ::recv(fd_, data, size, 0);
    if (got > 0) return static_cast<size_t>(got);
    if (got == 0) {
      fail(NetError::Kind::Closed,
           "read from " + endpoint() + (connected_ ? ": connection closed by peer" : ": connection closed"));
    }
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) {
      fail(NetError::Kind::Socket, "read from " + endpoint() + " failed: " + errnoText(errno));
    }
    if (waitFor(POLLIN, deadline, "read from") == WaitResult::TimedOut) {
      fail(NetError::Kind::Timeout, "read from " + endpoint() + " timed out after " + std::to_string(timeoutMs) + " ms");
    }
  }
}

// Each chunk gets only the time left of the whole read. On a failure the bytes read so far are in
// the buffer and gone from the stream, so the call cannot simply be repeated. Size 0 returns
// without touching the socket.
void TcpClient::readExact(void* data, size_t size, int timeoutMs) {
  const Deadline deadline(timeoutMs);
  auto* bytes = static_cast<char*>(data);
  size_t done = 0;
  while (done < size) {
    try {
      done += readSome(bytes + done, size - done, deadline.remainingMs());
    } catch (const NetError& error) {
      // The whole read's time-out, not the last chunk's, is what the caller asked for.
      if (error.kind() == NetError::Kind::Timeout) {
        fail(NetError::Kind::Timeout, "read from " + endpoint() + " timed out after " + std::to_string(timeoutMs) +
                                          " ms (" + std::to_string(done) + " of " + std::to_string(size) + " bytes)");
      }
      throw;
    }
  }
}

void TcpClient::writeAll(const void* data, size_t size, int timeoutMs) {
  const Deadline deadline(timeoutMs);
  auto* bytes = static_cast<const char*>(data);
  size_t done = 0;
  while (done < size) {
    // close() leaves fd_ open, so connected_ is checked as well.
    if (fd_ < 0 || !connected_) fail(NetError::Kind::NotConnected, "write to " + endpoint() + ": not connected");
    // MSG_NOSIGNAL turns SIGPIPE, which would end the process by default, into EPIPE. send may
    // take only a part: if it takes 4 of 10 bytes, the next round sends 6 from offset 4.
    ssize_t sent = ::send(fd_, bytes + done, size - done, MSG_NOSIGNAL);
    if (sent > 0) {
      done += static_cast<size_t>(sent);
      continue;
    }
    if (sent < 0 && errno == EINTR) continue;
    if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
      int error = errno;
      auto kind = (error == EPIPE || error == ECONNRESET) ? NetError::Kind::Closed : NetError::Kind::Socket;
      fail(kind, "write to " + endpoint() + " failed: " + errnoText(error));
    }
    if (waitFor(POLLOUT, deadline, "write to") == WaitResult::TimedOut) {
      fail(NetError::Kind::Timeout, "write to " + endpoint() + " timed out after " + std::to_string(timeoutMs) + " ms");
    }
  }
}

in_addr TcpClient::resolve(const std::string& host, const Deadline& deadline) {
  if (auto literal = parseIPv4(host)) return *literal;
  if (host.empty()) fail(NetError::Kind::Resolve, "cannot resolve an empty host name");
  // Shared with the helper thread, which may outlive this wait.
  struct Lookup {
    int doneFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    std::mutex m;
    std::optional<in_addr> address;
    std::string error;
    ~Lookup() { ::close(doneFd); }
  };
  auto lookup = std::make_shared<Lookup>();
  if (lookup->doneFd < 0) fail(NetError::Kind::Socket, "cannot create a wake-up event: " + errnoText(errno));
  // The thread holds copies and no pointer to this client, so it can finish after the client is
  // gone. The result is stored before the write, so whoever sees doneFd readable finds it.
  std::thread([lookup, host, find = nameLookup()] {
    try {
      const in_addr found = find(host);
      std::lock_guard lock(lookup->m);
      lookup->address = found;
    } catch (const std::exception& error) {
      std::lock_guard lock(lookup->m);
      lookup->error = error.what();
    }
    uint64_t one = 1;
    (void)::write(lookup->doneFd, &one, sizeof one);
  }).detach();

  const std::string what = "resolving '" + host + "'";
  struct StillConnecting {  // close() ends this wait too
    std::atomic<bool>& flag;
    // Inside connect() the flag was already true and stays so; a direct call sets it back to
    // false.
    const bool before = flag.exchange(true);
    ~StillConnecting() { flag = before; }
  } stillConnecting{connecting_};
  for (;;) {
    pollfd fds[2] = {{lookup->doneFd, POLLIN, 0}, {wakeFd_, POLLIN, 0}};
    const int rc = ::poll(fds, 2, deadline.remainingMs());
    if (rc < 0) {
      if (errno == EINTR) continue;
      fail(NetError::Kind::Socket, what + ": " + errnoText(errno));
    }
    if (cancelled_) fail(NetError::Kind::Cancelled, what + " cancelled");
    if (abortConnect_) fail(NetError::Kind::ConnectFailed, what + ": closed while connecting");
    if (fds[1].revents != 0) drain(wakeFd_);  // a wake-up meant for an earlier operation
    if (fds[0].revents != 0) {
      std::lock_guard lock(lookup->m);
      if (lookup->address) return *lookup->address;
      fail(NetError::Kind::Resolve, lookup->error);
    }
    if (rc == 0 || deadline.passed()) {
      fail(NetError::Kind::ConnectTimeout, what + " took longer than the connect time-out");
    }
  }
}

bool TcpClient::peerClosed() {
  if (fd_ < 0) return true;
  pollfd probe{fd_, POLLIN, 0};
  // Does not wait: a quiet connection counts as open. A readable socket that gives 0 bytes is at
  // its end, and MSG_PEEK leaves a real byte for the next read.
  if (::poll(&probe, 1, 0) <= 0) return false;
  char byte;
  ssize_t got = ::recv(fd_, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
  return got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
}

}  // namespace platform
