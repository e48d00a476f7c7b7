/*
 * Turns a login or heartbeat request into its reply packet, without touching a connection or
 * keeping state between requests. A login body is split into fields, converted to UTF-8 and
 * compared with the trader list; the reply's fields are joined and converted to GBK as a whole.
 * The caller passes in the time, so replies can be reproduced.
 */
#include "testbed/market/market_login.h"

#include <cstdio>

#include "platform/core/gbk.h"

namespace testbed {

namespace {

// Starts with one empty field, so an empty body gives one field and a trailing separator gives an
// empty last one.
std::vector<std::string> fields(const std::string& body) {
  std::vector<std::string> out(1);
  for (char c : body) {
    if (c == kFieldSeparator) out.emplace_back();
    else out.back() += c;
  }
  return out;
}

std::string joined(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& part : parts) {
    if (!out.empty()) out += kFieldSeparator;
    out += part;
  }
  return out;
}

}  // namespace

std::string serverTimeText(const platform::LocalTime& t) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                t.second);
  return text;
}

std::optional<MarketPacket> MarketLogin::answer(const MarketPacket& request, const platform::LocalTime& now) const {
  if (request.protocol == kLoginProtocol) return login(request, now);
  if (request.protocol == kHeartbeatProtocol) return MarketPacket{kHeartbeatProtocol, "00000", 'N', serverTimeText(now)};
  // Leaves the request to the caller, which can then try another way to answer.
  return std::nullopt;
}

MarketPacket MarketLogin::login(const MarketPacket& request, const platform::LocalTime& now) const {
  const std::vector<std::string> parts = fields(request.body);
  // Exactly one separator is required, so an empty body or a third field counts as malformed and
  // not as a wrong password.
  if (parts.size() != 2)
    return {kLoginProtocol, kLoginMalformed, 'N', platform::toGbk("登录请求格式错误!")};
  const std::string user = platform::fromGbk(parts[0]);
  const std::string password = platform::fromGbk(parts[1]);
  for (const MarketTrader& trader : traders_) {
    // User and password must match the same trader; an unknown user and a wrong password get the
    // same reply.
    if (trader.user != user || trader.password != password) continue;
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", now.year, now.month, now.day);
    const std::string body =
        joined({trader.firmId, trader.firmName, trader.traderName, serverTimeText(now), date});
    // The separator, byte 1, is the same in UTF-8 and GBK, so converting after joining keeps the
    // fields apart.
    return {kLoginProtocol, "00000", 'N', platform::toGbk(body)};
  }
  return {kLoginProtocol, kLoginRefused, 'N', platform::toGbk("用户名或密码错误!")};
}

}  // namespace testbed
