#pragma once
// The HTTP CONNECT tunnel over a socket already connected to the proxy.
// Proxy authentication is never sent over HTTP.
#include "platform/net/deadline.h"
#include "platform/net/tcp_client.h"
#include "runtime/proxy/tunnel_target.h"

namespace rt {

// Sends CONNECT and reads the answer head up to its empty line, which may end
// in CR LF or LF alone. Only a 2xx status opens the tunnel: any other status
// fails with the status line in the error, and nothing after the head is read.
// Errors are NetError; a failed send is "HTTP proxy send error", a proxy that
// closes before the empty line "HTTP proxy recv error".
void openHttpTunnel(platform::TcpClient& proxy, const TunnelTarget& target, const platform::Deadline& deadline);

}  // namespace rt
