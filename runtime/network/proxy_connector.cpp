/*
 * Adapts the proxy-aware TCP client to the Connection interface the service reads and writes
 * through. The returned connector checks the host's port, builds a client from the settings file
 * and connects it; a connected client then moves into a ProxyConnection, which owns it from there
 * on. Platform errors are translated at this border, both while connecting and in later reads and
 * writes.
 */
#include "runtime/network/proxy_connector.h"

#include "platform/net/net_error.h"
#include "runtime/proxy/proxy_ini.h"
#include "runtime/proxy/proxy_tcp_client.h"

namespace rt {
namespace {

class ProxyConnection final : public Connection {
 public:
  explicit ProxyConnection(std::unique_ptr<TProxyTCPClient> client) : client_(std::move(client)) {}
  ~ProxyConnection() override { client_->Disconnect(); }

  bool connected() const override { return client_->Connected(); }

  void readExact(void* data, std::size_t size) override {
    try {
      client_->Socket().readExact(data, size, -1);
    } catch (const platform::NetError& error) {
      // The service's read loop runs its disconnect path for ConnectionLost alone; a plain
      // NetError would only be logged.
      throw ConnectionLost(error.what());
    }
  }

  void writeAll(const void* data, std::size_t size, int timeoutMs) override {
    try {
      client_->Socket().writeAll(data, size, timeoutMs);
    } catch (const platform::NetError& error) {
      throw ConnectionLost(error.what());
    }
  }

  void shutdown() override { client_->Disconnect(); }

 private:
  std::unique_ptr<TProxyTCPClient> client_;
};

}  // namespace

Connector proxyConnector(std::filesystem::path proxyIni) {
  return [proxyIni = std::move(proxyIni)](const RaceHost& host) -> std::unique_ptr<Connection> {
    // A port from the file outside the TCP range must not wrap to another port.
    if (host.port <= 0 || host.port > 65535) {
      throw platform::NetError(platform::NetError::Kind::ConnectFailed,
                               "connect to " + host.address + ": invalid port " + std::to_string(host.port));
    }
    auto client = std::make_unique<TProxyTCPClient>(LoadSocksParam(proxyIni));
    try {
      // The range check keeps this cast exact: 65616 would otherwise become port 80.
      client->Connect(host.address, static_cast<uint16_t>(host.port), static_cast<int>(host.connectTimeOutMs));
    } catch (const platform::NetError& error) {
      // Only a time-out changes its type; the other kinds pass on as NetError.
      if (error.kind() == platform::NetError::Kind::ConnectTimeout) throw ConnectTimedOut(error.what());
      throw;
    }
    return std::make_unique<ProxyConnection>(std::move(client));
  };
}

}  // namespace rt
