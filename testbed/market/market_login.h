#pragma once
// The login and heartbeat protocols of the testbed market, as the stand-in
// system module speaks them (docs/market-login-protocol.md). Bodies are GBK
// text fields separated by byte 1.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/clock.h"
#include "testbed/market/market_server.h"

namespace testbed {

inline constexpr uint16_t kLoginProtocol = 0x01F0;
inline constexpr uint16_t kHeartbeatProtocol = 0x01F1;
inline constexpr char kFieldSeparator = '\x01';

inline constexpr const char* kLoginRefused = "10001";
inline constexpr const char* kLoginMalformed = "10002";

struct MarketTrader {
  std::string user;
  std::string password;
  std::string firmId;
  std::string firmName;
  std::string traderName;
};

class MarketLogin {
 public:
  explicit MarketLogin(std::vector<MarketTrader> traders) : traders_(std::move(traders)) {}

  // The answer to a LOGIN or HEARTBEAT request at the given server time;
  // nothing for other protocols.
  std::optional<MarketPacket> answer(const MarketPacket& request, const platform::LocalTime& now) const;

 private:
  MarketPacket login(const MarketPacket& request, const platform::LocalTime& now) const;

  std::vector<MarketTrader> traders_;
};

// "YYYY-MM-DD HH:NN:SS", the server time field of both replies.
std::string serverTimeText(const platform::LocalTime& time);

}  // namespace testbed
