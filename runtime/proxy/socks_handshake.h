#pragma once
// Client side of the SOCKS handshakes over a socket already connected to the
// proxy. Bytes we chose where the protocols leave a choice:
// - SOCKS 4 resolves the target locally; USERID is the user name when
//   authentication is on, else empty.
// - SOCKS 4A sends the target name (IP 0.0.0.1); an IPv4 literal goes as in SOCKS 4.
// - SOCKS 5 offers method 00 alone, or 00 and 02 when a user name and password
//   are set (RFC 1929); the target goes as an IPv4 address (type 1) when it is
//   a literal, else as a name (type 3).
// Failures are NetError ConnectFailed whose text names proxy, target and reply.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/net/deadline.h"
#include "platform/net/tcp_client.h"
#include "runtime/proxy/tunnel_target.h"

namespace rt {

struct SocksCredentials {
  std::string user;
  std::string password;
};

void socks4Handshake(platform::TcpClient& proxy, const TunnelTarget& target, const std::string& userId, bool sendName,
                     const platform::Deadline& deadline);
void socks5Handshake(platform::TcpClient& proxy, const TunnelTarget& target,
                     const std::optional<SocksCredentials>& credentials, const platform::Deadline& deadline);

}  // namespace rt
