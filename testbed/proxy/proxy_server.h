#pragma once
// A proxy on 127.0.0.1 that speaks SOCKS 4, 4A, 5 (RFC 1928, with the
// RFC 1929 login when asked) and HTTP CONNECT, relays to the target and
// records every handshake. It reads the protocols with its own code, so a
// mistake of the client's handshake cannot pass by being made on both sides.
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/net/tcp_server.h"

namespace testbed {

struct ProxyHandshake {
  enum class Kind { Socks4, Socks4A, Socks5, HttpConnect, Unknown };
  Kind kind = Kind::Unknown;
  std::string bytes;  // all the client sent before the relay began or the proxy answered no
  std::string host;   // the target as asked
  uint16_t port = 0;
  bool granted = false;
};

class ProxyServer {
 public:
  ProxyServer();
  ~ProxyServer() { stop(); }

  uint16_t port() const { return server_.port(); }
  void stop() { server_.stop(); }

  // The settings apply to later handshakes; all are safe from any thread.
  // SOCKS 5 then demands method 02 and this user name and password.
  void requireLogin(std::string user, std::string password);
  // Answers no for this target port: SOCKS 4 with code 91, SOCKS 5 with the
  // given code, HTTP with "403 Forbidden" and a body.
  void refuse(uint16_t targetPort, uint8_t socks5Code = 2);
  // Waits before it connects to this target port and answers.
  void delay(uint16_t targetPort, int ms);
  // After reading the request, writes these bytes instead of its answer and closes.
  void cutAnswer(std::string bytes);
  // The head of every CONNECT answer (default "HTTP/1.1 200 Connection established\r\n\r\n").
  void setHttpAnswer(std::string head);

  std::vector<ProxyHandshake> handshakes() const;

 private:
  struct Settings {
    std::optional<std::pair<std::string, std::string>> login;
    std::set<uint16_t> refused;
    uint8_t socks5Code = 2;
    std::map<uint16_t, int> delays;
    std::optional<std::string> cut;
    std::string httpAnswer = "HTTP/1.1 200 Connection established\r\n\r\n";
  };

  // The last reply of a handshake and whether the relay may start. It is sent
  // only once the handshake is recorded: a client that acts on the reply must
  // find its handshake in the record.
  struct Answer {
    bool granted = false;
    std::string reply;
  };

  // One connection.
  void serve(platform::TcpClient& client);
  // Each reads its request and says how to answer it.
  Answer socks4(platform::TcpClient& client, ProxyHandshake& handshake, const Settings& settings,
                platform::TcpClient& target);
  Answer socks5(platform::TcpClient& client, ProxyHandshake& handshake, const Settings& settings,
                platform::TcpClient& target);
  Answer httpConnect(platform::TcpClient& client, ProxyHandshake& handshake, const Settings& settings,
                     platform::TcpClient& target);
  // Delays, refuses or connects the target.
  enum class Reach { Connected, Refused, Unreachable };
  Reach reachTarget(platform::TcpClient& target, const ProxyHandshake& handshake, const Settings& settings);
  void record(const ProxyHandshake& handshake);

  mutable std::mutex mutex_;
  Settings settings_;
  std::vector<ProxyHandshake> handshakes_;
  platform::TcpServer server_;  // last, so it stops before the rest goes
};

}  // namespace testbed
