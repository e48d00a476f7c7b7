#pragma once
// The middleware address a channel posts to: "scheme://host:port/path", where
// scheme, port and path may be left out ("host:port" as the host item gives it).
#include <string>
#include <string_view>

namespace platform::rpc {

inline constexpr int kDefaultMiddlewarePort = 8095;
inline constexpr std::string_view kDefaultMiddlewarePath = "/BIN";

struct TargetAddress {
  std::string scheme = "http";
  std::string host;
  int port = kDefaultMiddlewarePort;
  std::string path = std::string(kDefaultMiddlewarePath);

  // Raises EROException with the text for a scheme other than http or https,
  // an empty host or a bad port.
  static TargetAddress parse(std::string_view url);
  std::string schemeHostPort() const;
};

}  // namespace platform::rpc
