/*
 * Builds the login and heartbeat packets and turns connection states into log lines. The packet
 * method only checks that credentials are stored; the body itself comes from WriteLoginRequest.
 */
#include "testbed/corebay/service_module.h"

#include "platform/core/gbk.h"
#include "runtime/core/socket_packet.h"
#include "testbed/market/market_login.h"

namespace corebay {

void WriteLoginRequest(rt::TSocketPacket& packet, const TCredentials& credentials) {
  const std::string body =
      platform::toGbk(credentials.user) + testbed::kFieldSeparator + platform::toGbk(credentials.password);
  packet.Init(0, testbed::kLoginProtocol);
  packet.Write(body.data(), static_cast<int32_t>(body.size()));
}

void TServiceModule::StateChanged(uint8_t state, const std::string& text) {
  // Indexed by the state value, so the order must follow the state constants; a value of 5 or more
  // is logged as its number.
  static const char* const names[] = {"连接中", "已连接", "已断开", "应答超时", "连接失败"};
  const std::string name = state < std::size(names) ? names[state] : std::to_string(state);
  // For kind Trade, state 1 and no text this gives [Trade]已连接; a text is added after a colon.
  const std::string line = "[" + kind_ + "]" + name + (text.empty() ? "" : ":" + text);
  if (state == rt::kStateDisconnected || state == rt::kStateFailure || state == rt::kStateReplyTimeOut) {
    host_.LogError(line);
  } else {
    host_.LogInfo(line);
  }
}

bool TServiceModule::BuildLoginPacket(rt::TSocketPacket* packet) {
  const auto credentials = credentials_.Get();
  if (!credentials) return false;  // the first login is the module's own, with its answer awaited
  WriteLoginRequest(*packet, *credentials);
  return true;
}

void TServiceModule::BuildKeepOnLinePacket(rt::TSocketPacket* packet) { packet->Init(0, testbed::kHeartbeatProtocol); }

}  // namespace corebay
