#pragma once
// A fund server on 127.0.0.1: reads each request with its own parser,
// records it, and answers with what the script for its transaction code says.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/net/tcp_server.h"

namespace testbed {

struct FundRequest {
  std::string code;
  std::string subCode;  // head bytes 5-6 as sent
  std::string bankId;   // head bytes 48-50 as sent
  int fieldCount = 0;   // head byte 56
  std::string head;     // all 100 bytes
  std::string frame;    // prefix and payload exactly as received
  std::vector<std::string> names;
  std::vector<std::string> values;
  int connection = 0;  // 1 for the first connection accepted, and so on

  // The value sent under a field name; empty when absent.
  std::string value(const std::string& name) const;
};

// One step of a reply.
struct FundAction {
  enum class Kind { Send, Delay, Close, Flood } kind = Kind::Send;
  std::string bytes;  // Send, Flood: written as they stand
  int delayMs = 0;    // Delay: wait (ends early when the server stops); Flood: the longest it goes on
  bool dribble = false;  // Send one byte at a time

  static FundAction send(std::string bytes) { return {Kind::Send, std::move(bytes), 0, false}; }
  static FundAction dribbled(std::string bytes) { return {Kind::Send, std::move(bytes), 0, true}; }
  static FundAction delay(int ms) { return {Kind::Delay, {}, ms, false}; }
  static FundAction close() { return {Kind::Close, {}, 0, false}; }
  // The bytes again and again, back to back, until the client hangs up, the
  // server stops or ms pass; then the connection is closed.
  static FundAction flood(std::string bytes, int ms) { return {Kind::Flood, std::move(bytes), ms, false}; }
};

using FundScript = std::function<std::vector<FundAction>(const FundRequest&)>;

class FundServer {
 public:
  // Port 0 takes a free one.
  explicit FundServer(uint16_t port = 0);
  ~FundServer();

  uint16_t port() const { return server_->port(); }
  // The script for one transaction code; a request without one gets an error reply "99999".
  void script(const std::string& code, FundScript script);

  std::vector<FundRequest> requests() const;
  // The requests of one transaction code, in order.
  std::vector<FundRequest> requests(const std::string& code) const;
  int connections() const;
  // Requests that could not be parsed (their texts say why).
  std::vector<std::string> faults() const;
  void stop() { server_->stop(); }

 private:
  void serve(platform::TcpClient& connection);
  bool readRequest(platform::TcpClient& connection, FundRequest& request);

  mutable std::mutex mutex_;
  std::map<std::string, FundScript> scripts_;
  std::vector<FundRequest> requests_;
  std::vector<std::string> faults_;
  int connections_ = 0;
  std::unique_ptr<platform::TcpServer> server_;
};

}  // namespace testbed
