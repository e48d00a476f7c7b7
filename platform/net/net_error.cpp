#include "platform/net/net_error.h"

#include <cstring>

namespace platform {

std::string endpointText(const std::string& host, uint16_t port) {
  return host + ":" + std::to_string(port);
}

std::string errnoText(int error) {
  char buffer[256];
  // The GNU variant may return a static text instead of filling the buffer.
  return strerror_r(error, buffer, sizeof buffer);
}

}  // namespace platform
