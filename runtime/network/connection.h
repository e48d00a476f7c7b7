#pragma once
// The one connection a group's service talks through once a race has won it.
// The service thread reads; any thread may write (serialised by the service)
// and any thread may shut it down to wake the reader.
#include <cstddef>
#include <stdexcept>
#include <string>

namespace rt {

// The connect did not finish within its time-out.
class ConnectTimedOut : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The peer closed, the socket failed, or the connection was shut down.
class ConnectionLost : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Connection {
 public:
  virtual ~Connection() = default;
  virtual bool connected() const = 0;
  // Reads exactly `size` bytes; throws ConnectionLost on close or error.
  virtual void readExact(void* data, std::size_t size) = 0;
  // Writes all `size` bytes within timeoutMs (negative: no limit); throws
  // ConnectionLost on error or when the time runs out.
  virtual void writeAll(const void* data, std::size_t size, int timeoutMs) = 0;
  // Closes both directions; a blocked reader wakes with ConnectionLost.
  virtual void shutdown() = 0;
};

}  // namespace rt
