#pragma once
// Posts binary messages to the middleware over HTTP and hands back the reply.
// A missing or expired session raises the login-needed event; when its handler
// logs in, the same request bytes go out once more.
#include <functional>
#include <map>
#include <string>

#include "platform/rpc/bin_message.h"
#include "platform/rpc/remote_error.h"
#include "platform/rpc/target_address.h"

namespace platform::rpc {

inline constexpr int kDefaultReadTimeoutMs = 10000;
inline constexpr std::string_view kDefaultTargetUrl = "http://127.0.0.1:8095/BIN";

class HttpChannel {
 public:
  // Set retry to log in and resend; left false, the exception goes on to the caller.
  using LoginNeededHandler = std::function<void(HttpChannel& sender, const RemoteError& error, bool& retry)>;
  // Told of a failure before it goes on to the caller.
  using ErrorHandler = std::function<void(HttpChannel& sender, const RemoteError& error)>;

  explicit HttpChannel(std::string targetUrl = std::string(kDefaultTargetUrl));

  const std::string& targetUrl() const { return targetUrl_; }
  void setTargetUrl(std::string url) { targetUrl_ = std::move(url); }
  // The time one request may take, from connect to the last byte of its reply.
  int readTimeoutMs() const { return readTimeoutMs_; }
  void setReadTimeoutMs(int ms) { readTimeoutMs_ = ms; }
  void setMaxReplySize(std::size_t bytes) { maxReplySize_ = bytes; }

  void setOnLoginNeeded(LoginNeededHandler handler) { onLoginNeeded_ = std::move(handler); }
  // Transport failures: refused, closed, timed out, an error status without a message.
  void setOnFailure(ErrorHandler handler) { onFailure_ = std::move(handler); }
  // Everything else raised while dispatching: the middleware's exceptions, undecodable replies.
  void setOnException(ErrorHandler handler) { onException_ = std::move(handler); }

  // Sends the message's request and loads the reply into it.
  void dispatch(BinMessage& message);

 private:
  Bytes post(const Bytes& request);

  std::string targetUrl_;
  int readTimeoutMs_ = kDefaultReadTimeoutMs;
  std::size_t maxReplySize_ = kMaxDecompressedMessageSize;
  std::map<std::string, std::string> cookies_;
  bool inLoginNeeded_ = false;
  LoginNeededHandler onLoginNeeded_;
  ErrorHandler onFailure_;
  ErrorHandler onException_;
};

}  // namespace platform::rpc
