#pragma once
// The one error type of the socket layer. Its text names the host, the port
// and what failed; its kind lets callers tell a time-out from a refusal.
#include <cstdint>
#include <stdexcept>
#include <string>

namespace platform {

class NetError : public std::runtime_error {
 public:
  enum class Kind {
    Resolve,         // the host name has no IPv4 address
    ConnectTimeout,  // the connect did not finish in time
    ConnectFailed,   // refused, unreachable or any other connect error
    Cancelled,       // another thread cancelled the operation
    NotConnected,    // read or write on a client without a connection
    Timeout,         // a read or write did not finish in time
    Closed,          // the peer closed the connection
    Socket,          // any other socket error
  };

  NetError(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
  Kind kind() const { return kind_; }

 private:
  Kind kind_;
};

// "host:port" as error texts show it.
std::string endpointText(const std::string& host, uint16_t port);
// The system's text for errno, for error messages.
std::string errnoText(int error);

}  // namespace platform
