#pragma once
// Reading the market's login and heartbeat replies (the bodies are GBK text
// fields separated by byte 1) and the return code text the network service
// keeps for a refused request.
#include <optional>
#include <string>

#include "platform/core/date_time.h"

namespace corebay {

struct TLoginReply {
  std::string firmId;
  std::string firmName;
  std::string traderName;
  platform::TDateTime serverTime = 0;
};

// Nothing when the body does not hold the five fields or the time is bad.
std::optional<TLoginReply> ReadLoginReply(const std::string& gbkBody);
// "YYYY-MM-DD HH:NN:SS"; nothing when it is not such a time.
std::optional<platform::TDateTime> ReadServerTime(const std::string& text);

// The network service keeps a refusal as "[code]" and the body. The refusal
// when the text is one, else nothing (a network failure).
std::optional<std::string> ReadRefusal(const std::string& lastError);

}  // namespace corebay
