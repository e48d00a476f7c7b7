#pragma once
// A blocking IPv4 TCP client for the program's own threads. Every wait has a
// time-out (negative: none) and can be ended at once from another thread by
// cancel(); close() from another thread ends a pending read with Closed.
// Errors are NetError with texts that name host, port and what failed.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include <netinet/in.h>

#include "platform/net/net_error.h"

namespace platform {

class TcpListener;
class Deadline;

class TcpClient {
 public:
  TcpClient();
  ~TcpClient();
  TcpClient(const TcpClient&) = delete;
  TcpClient& operator=(const TcpClient&) = delete;

  // Connects to host (IPv4 literal or name) within timeoutMs; an open
  // connection is dropped first. Throws NetError.
  void connect(const std::string& host, uint16_t port, int timeoutMs);
  // True from a successful connect until close(); a peer that closed is told
  // by peerClosed() or by the Closed error of the next read.
  bool connected() const;
  // Shuts the connection down (any thread). Also ends a pending connect.
  void close();

  // Ends a pending or later connect, read or write with Cancelled until
  // resetCancel(); safe from any thread.
  void cancel();
  void resetCancel();
  bool cancelled() const { return cancelled_.load(); }

  // Reads exactly size bytes; timeoutMs bounds the whole read. A time-out of 0
  // still takes what has arrived already, so a caller that spreads one
  // deadline over many reads checks it between them.
  void readExact(void* data, size_t size, int timeoutMs);
  // Reads between 1 and size bytes, whatever arrives first.
  size_t readSome(void* data, size_t size, int timeoutMs);
  // Writes all bytes; timeoutMs bounds the whole write.
  void writeAll(const void* data, size_t size, int timeoutMs);
  void writeAll(const std::string& text, int timeoutMs) { writeAll(text.data(), text.size(), timeoutMs); }
  // True when the peer has closed its side and no unread byte is left.
  bool peerClosed();

  // The address of host (a literal or a name) within the deadline. A name is
  // looked up on a helper thread, so a stalled resolver ends the wait at the
  // deadline (ConnectTimeout), on cancel() (Cancelled) or on close() while
  // connecting (ConnectFailed). Throws NetError Resolve when there is none.
  in_addr resolve(const std::string& host, const Deadline& deadline);

  const std::string& host() const { return host_; }
  uint16_t port() const { return port_; }
  std::string endpoint() const;

 private:
  friend class TcpListener;
  TcpClient(int connectedFd, std::string host, uint16_t port);

  enum class WaitResult { Ready, TimedOut };
  // Waits until the socket is ready for events or the deadline passes;
  // throws Cancelled when woken by cancel().
  WaitResult waitFor(short events, const Deadline& deadline, const char* what);
  void releaseSocket();
  void releaseSocketLocked();  // under mutex_
  [[noreturn]] void fail(NetError::Kind kind, const std::string& what) const;

  int fd_ = -1;
  int wakeFd_ = -1;
  std::string host_;
  uint16_t port_ = 0;
  mutable std::mutex mutex_;  // guards fd_ against close() from another thread
  std::atomic<bool> connected_{false};
  std::atomic<bool> connecting_{false};
  std::atomic<bool> cancelled_{false};
  std::atomic<bool> abortConnect_{false};
};

}  // namespace platform
