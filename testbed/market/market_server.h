#pragma once
// A market server on 127.0.0.1 for tests, demos and benchmarks. It reads the
// client's 32-byte headers, writes its own headers of HeaderSize bytes,
// records every packet it receives and answers each protocol as scripted:
// replies with return codes, continuation packets, delays, or a close.
// Unscripted protocols get silence, or an echo when asked for one.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/net/tcp_server.h"

namespace testbed {

struct MarketPacket {
  uint16_t protocol = 0;
  std::string retCode = "00000";
  char more = 'N';
  std::string body;
};

struct MarketStep {
  enum class Kind { Reply, Delay, Close };
  Kind kind = Kind::Reply;
  MarketPacket packet;  // Reply
  int delayMs = 0;      // Delay

  static MarketStep reply(MarketPacket packet) { return {Kind::Reply, std::move(packet), 0}; }
  static MarketStep delay(int ms) { return {Kind::Delay, {}, ms}; }
  static MarketStep close() { return {Kind::Close, {}, 0}; }
};

struct ReceivedPacket {
  int connection = 0;  // 1 for the first accepted connection, and so on
  MarketPacket packet;
  std::string header;  // the 32 header bytes as they came
};

class MarketLogin;

class MarketServer {
 public:
  explicit MarketServer(int headerSize = 32, uint16_t port = 0);
  ~MarketServer();
  MarketServer(const MarketServer&) = delete;
  MarketServer& operator=(const MarketServer&) = delete;

  uint16_t port() const { return server_.port(); }

  // Every request of the protocol runs these steps in order.
  void script(uint16_t protocol, std::vector<MarketStep> steps);
  // Unscripted requests are answered with a "00000" copy of themselves.
  void echoUnscripted(bool on);
  // Unscripted login and heartbeat requests are answered by this login desk.
  void serveLogin(std::shared_ptr<const MarketLogin> login);
  // Called on the connection's thread with every packet received.
  void onReceived(std::function<void(const ReceivedPacket&)> hook);

  // Sends a packet to the latest connection; false when there is none.
  bool push(const MarketPacket& packet);
  // Sends bytes as they stand, such as part of a frame: a peer that stalls mid-packet.
  bool pushBytes(const std::string& bytes);
  // The packet as this server puts it on the wire.
  std::string frame(const MarketPacket& packet) const;
  // Closes the latest connection.
  void closeClient();

  std::vector<ReceivedPacket> received() const;
  int connections() const;
  // Bounded waits for what the client does on its own threads.
  bool waitReceived(std::size_t count, std::chrono::milliseconds limit = std::chrono::seconds(10)) const;
  bool waitConnections(int count, std::chrono::milliseconds limit = std::chrono::seconds(10)) const;

 private:
  void serve(platform::TcpClient& connection);
  bool send(platform::TcpClient& connection, const MarketPacket& packet);
  bool sendBytes(platform::TcpClient& connection, const std::string& bytes);

  const int headerSize_;

  mutable std::mutex m_;
  mutable std::condition_variable changed_;
  std::map<uint16_t, std::vector<MarketStep>> scripts_;
  bool echo_ = false;
  std::shared_ptr<const MarketLogin> login_;
  std::function<void(const ReceivedPacket&)> receivedHook_;
  std::vector<ReceivedPacket> received_;
  platform::TcpClient* latest_ = nullptr;  // the newest open connection, guarded by m_
  int connections_ = 0;
  std::mutex writeMx_;  // one writer at a time per server

  // Last, so its connection threads end before the state they use goes.
  platform::TcpServer server_;
};

}  // namespace testbed
