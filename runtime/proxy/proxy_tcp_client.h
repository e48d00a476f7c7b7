#pragma once
// The TCP client of every network connection: direct, or through a SOCKS 4,
// SOCKS 4A, SOCKS 5 or HTTP CONNECT proxy. It takes its settings as a value
// (SetSocksParam) and keeps its own copy; it never reads a file itself.
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include "platform/net/tcp_client.h"
#include "runtime/proxy/socks_param.h"

namespace rt {

class TProxyTCPClient {
 public:
  TProxyTCPClient() = default;
  explicit TProxyTCPClient(const TSocksParam& param) { SetSocksParam(&param); }
  ~TProxyTCPClient() = default;
  TProxyTCPClient(const TProxyTCPClient&) = delete;
  TProxyTCPClient& operator=(const TProxyTCPClient&) = delete;

  // Copies the settings (host, user name and password trimmed); does nothing
  // for nullptr or while connected.
  void SetSocksParam(const TSocksParam* param);
  bool GetUseSocks() const;
  uint8_t GetSocksType() const;

  // Connects to host:port within timeoutMs, proxy handshake included. Throws
  // platform::NetError: ConnectTimeout when the time ran out, Cancelled after
  // Cancel(), ConnectFailed for a refusal of the target, the proxy or its handshake.
  void Connect(const std::string& host, uint16_t port, int timeoutMs);
  bool Connected() const { return socket_.connected(); }
  // Closes the connection (any thread); OnDisconnected runs once when it was open.
  void Disconnect();
  // Ends a pending Connect at once, from any thread; stays until ResetCancel().
  void Cancel() { socket_.cancel(); }
  void ResetCancel() { socket_.resetCancel(); }

  // The connection, for reading and writing once connected.
  platform::TcpClient& Socket() { return socket_; }
  const std::string& Host() const { return host_; }
  uint16_t Port() const { return port_; }

  // Run on the thread that connected or disconnected; set them before Connect.
  std::function<void()> OnConnected;
  std::function<void()> OnDisconnected;

 private:
  TSocksParam settings() const;
  void handshake(const TSocksParam& settings, const std::string& host, uint16_t port, int timeoutMs);

  mutable std::mutex settingsMutex_;
  TSocksParam settings_;
  platform::TcpClient socket_;
  std::string host_;
  uint16_t port_ = 0;
  std::atomic<bool> open_{false};
};

}  // namespace rt
