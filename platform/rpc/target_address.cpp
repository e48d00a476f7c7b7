/*
 * Splits a middleware address by cutting scheme, path and port off a shrinking view until the host
 * is left; whatever the text omits keeps its default.
 */
#include "platform/rpc/target_address.h"

#include <charconv>

#include "platform/core/gbk.h"
#include "platform/rpc/remote_error.h"

namespace platform::rpc {

TargetAddress TargetAddress::parse(std::string_view url) {
  TargetAddress address;
  std::string_view rest = url;
  if (const auto schemeEnd = rest.find("://"); schemeEnd != std::string_view::npos) {
    address.scheme = asciiLower(rest.substr(0, schemeEnd));
    // The HTTP client knows no other scheme and would throw outside the channel's events.
    if (address.scheme != "http" && address.scheme != "https")
      throw EROException("Unsupported scheme in the middleware address \"" + std::string(url) + "\"");
    rest.remove_prefix(schemeEnd + 3);
    if (address.scheme == "https") address.port = 443;
  }
  // The path must go before the colon search, or a colon inside it would be taken for the port
  // separator.
  if (const auto pathStart = rest.find('/'); pathStart != std::string_view::npos) {
    address.path = std::string(rest.substr(pathStart));
    rest = rest.substr(0, pathStart);
  }
  if (const auto colon = rest.rfind(':'); colon != std::string_view::npos) {
    const std::string_view portText = rest.substr(colon + 1);
    int port = 0;
    const auto [end, error] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
    // from_chars stops at the first non-digit, so "80a" fails the end check; an empty port fails
    // as well.
    if (error != std::errc() || end != portText.data() + portText.size() || port <= 0 || port > 65535)
      throw EROException("Invalid port in the middleware address \"" + std::string(url) + "\"");
    address.port = port;
    rest = rest.substr(0, colon);
  }
  if (rest.empty()) throw EROException("No host in the middleware address \"" + std::string(url) + "\"");
  address.host = std::string(rest);
  return address;
}

std::string TargetAddress::schemeHostPort() const {
  return scheme + "://" + host + ":" + std::to_string(port);
}

}  // namespace platform::rpc
