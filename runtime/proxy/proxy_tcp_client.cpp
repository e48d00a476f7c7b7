/*
 * Opens a connection either straight to the target or through the configured proxy, and reports
 * opening and closing through callbacks. Connect works on a snapshot of the settings, so a later
 * SetSocksParam cannot alter an attempt in progress. The socket's own state answers Connected,
 * while open_ records whether a close still has to be announced.
 */
#include "runtime/proxy/proxy_tcp_client.h"

#include "platform/core/trim.h"
#include "platform/net/deadline.h"
#include "platform/net/net_error.h"
#include "runtime/proxy/http_tunnel.h"
#include "runtime/proxy/socks_handshake.h"

namespace rt {

void TProxyTCPClient::SetSocksParam(const TSocksParam* param) {
  if (param == nullptr || Connected()) return;
  TSocksParam copy = *param;
  copy.SocksHost = platform::Trim(copy.SocksHost);
  copy.SocksUsername = platform::Trim(copy.SocksUsername);
  copy.SocksPassword = platform::Trim(copy.SocksPassword);
  // Trimming is done on the local copy beforehand, so the lock covers just the assignment.
  std::lock_guard lock(settingsMutex_);
  settings_ = std::move(copy);
}

TSocksParam TProxyTCPClient::settings() const {
  std::lock_guard lock(settingsMutex_);
  return settings_;
}

bool TProxyTCPClient::GetUseSocks() const { return settings().UseSocks; }
uint8_t TProxyTCPClient::GetSocksType() const { return settings().SocksType; }

void TProxyTCPClient::Connect(const std::string& host, uint16_t port, int timeoutMs) {
  // Ends an earlier connection first, which also runs its OnDisconnected before the new attempt
  // starts.
  Disconnect();
  host_ = host;
  port_ = port;
  const TSocksParam proxy = settings();
  if (!proxy.UseSocks) {
    socket_.connect(host, port, timeoutMs);
  } else {
    handshake(proxy, host, port, timeoutMs);
  }
  // Set only after connection and handshake succeeded, so a failed attempt never triggers
  // OnDisconnected; set before the callback, so a Disconnect made inside it does.
  open_ = true;
  if (OnConnected) OnConnected();
}

void TProxyTCPClient::handshake(const TSocksParam& proxy, const std::string& host, uint16_t port, int timeoutMs) {
  using platform::NetError;
  // Checked while still 32 bits wide, because the cast below would turn 65616 into port 80.
  if (proxy.SocksPort <= 0 || proxy.SocksPort > 65535) {
    throw NetError(NetError::Kind::ConnectFailed, "invalid proxy port " + std::to_string(proxy.SocksPort));
  }
  // Started before the socket connects, so the handshake gets only what is left of timeoutMs.
  const platform::Deadline deadline(timeoutMs);
  const TunnelTarget target{proxy.SocksHost, static_cast<uint16_t>(proxy.SocksPort), host, port};
  socket_.connect(target.proxyHost, target.proxyPort, timeoutMs);
  try {
    switch (proxy.SocksType) {
      case TSocksParam::Socks4:
      case TSocksParam::Socks4A:
        socks4Handshake(socket_, target, proxy.SocksAuth ? proxy.SocksUsername : std::string(),
                        proxy.SocksType == TSocksParam::Socks4A, deadline);
        break;
      case TSocksParam::HttpConnect:
        openHttpTunnel(socket_, target, deadline);
        break;
      // Takes Socks5 and also any type value without a case of its own.
      default: {
        std::optional<SocksCredentials> credentials;
        if (proxy.SocksAuth) credentials = SocksCredentials{proxy.SocksUsername, proxy.SocksPassword};
        socks5Handshake(socket_, target, credentials, deadline);
      }
    }
  } catch (...) {
    // A refusing proxy's answer must never be read as data.
    socket_.close();
    throw;
  }
}

void TProxyTCPClient::Disconnect() {
  socket_.close();
  // The exchange lets just one of several concurrent callers see true, so the callback cannot run
  // twice for one connection.
  if (open_.exchange(false) && OnDisconnected) OnDisconnected();
}

}  // namespace rt
