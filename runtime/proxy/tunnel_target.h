#pragma once
// Where a proxy is asked to connect, and the error texts that name it.
#include <cstdint>
#include <string>

#include "platform/net/net_error.h"

namespace rt {

struct TunnelTarget {
  std::string proxyHost;
  uint16_t proxyPort = 0;
  std::string host;
  uint16_t port = 0;

  // "<kind> proxy <proxy> ... <target>: <what>", for every handshake failure.
  [[noreturn]] void fail(const std::string& proxyKind, const std::string& what) const {
    throw platform::NetError(platform::NetError::Kind::ConnectFailed,
                             proxyKind + " proxy " + platform::endpointText(proxyHost, proxyPort) + " to " +
                                 platform::endpointText(host, port) + ": " + what);
  }
};

}  // namespace rt
