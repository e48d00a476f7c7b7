#include "platform/rpc/http_channel.h"

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/rpc/bin_frame.h"

namespace platform::rpc {
namespace {

constexpr const char* kContentType = "text/html";
constexpr const char* kAccept = "text/html, */*";
constexpr const char* kUserAgent = "RemObjects SDK";

// httplib reports a closed connection and a read time-out alike; the time
// spent tells them apart.
[[noreturn]] void raiseTransportError(httplib::Error error, const TargetAddress& address,
                                      std::chrono::steady_clock::duration spent, int readTimeoutMs) {
  const std::string where = address.host + ":" + std::to_string(address.port);
  switch (error) {
    case httplib::Error::Connection:
    case httplib::Error::ConnectionTimeout:
      throw EIdConnectException("Connection refused or unreachable: " + where);
    case httplib::Error::Read:
      if (spent >= std::chrono::milliseconds(readTimeoutMs) * 9 / 10)
        throw EIdReadTimeout("Read timed out after " + std::to_string(readTimeoutMs) + " ms: " + where);
      throw EIdConnClosedGracefully("Connection closed by the middleware before the reply was complete: " + where);
    case httplib::Error::Canceled:
      throw EROInvalidMessage("Reply from " + where + " is larger than the message size limit");
    default:
      throw EIdSocketError("Socket error (" + httplib::to_string(error) + "): " + where);
  }
}

// Ends the request when its time is up, however slowly the middleware
// trickles its bytes: the socket's own time-out counts only the gap between
// two reads.
class RequestDeadline {
 public:
  RequestDeadline(httplib::Client& client, std::chrono::milliseconds limit)
      : watcher_([this, &client, limit] {
          std::unique_lock lock(m_);
          if (done_.wait_for(lock, limit, [this] { return finished_; })) return;
          expired_ = true;
          client.stop();
        }) {}
  ~RequestDeadline() {
    {
      std::lock_guard lock(m_);
      finished_ = true;
    }
    done_.notify_one();
    watcher_.join();
  }
  RequestDeadline(const RequestDeadline&) = delete;
  RequestDeadline& operator=(const RequestDeadline&) = delete;

  bool expired() {
    std::lock_guard lock(m_);
    return expired_;
  }

 private:
  std::mutex m_;
  std::condition_variable done_;
  bool finished_ = false;
  bool expired_ = false;
  std::thread watcher_;  // last: it uses the members above
};

// Sets a flag for the life of a scope, however the scope ends.
class FlagScope {
 public:
  explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~FlagScope() { flag_ = false; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
};

}  // namespace

HttpChannel::HttpChannel(std::string targetUrl) : targetUrl_(std::move(targetUrl)) {}

Bytes HttpChannel::post(const Bytes& request) {
  const TargetAddress address = TargetAddress::parse(targetUrl_);
  httplib::Client client(address.schemeHostPort());
  const auto timeout = std::chrono::milliseconds(readTimeoutMs_);
  client.set_connection_timeout(timeout);
  client.set_read_timeout(timeout);
  client.set_write_timeout(timeout);

  httplib::Request req;
  req.method = "POST";
  req.path = address.path;
  req.headers = {{"Content-Type", kContentType}, {"Accept", kAccept}, {"User-Agent", kUserAgent}};
  if (!cookies_.empty()) {
    std::string cookie;
    for (const auto& [name, value] : cookies_) cookie += (cookie.empty() ? "" : "; ") + name + "=" + value;
    req.headers.emplace("Cookie", cookie);
  }
  req.body.assign(request.begin(), request.end());
  Bytes reply;
  req.content_receiver = [&reply, this](const char* data, std::size_t length, std::uint64_t, std::uint64_t) {
    if (reply.size() + length > maxReplySize_) return false;
    reply.insert(reply.end(), data, data + length);
    return true;
  };

  const auto started = std::chrono::steady_clock::now();
  httplib::Result result = [&] {
    RequestDeadline deadline(client, timeout);
    httplib::Result sent = client.send(req);
    if (!sent && deadline.expired()) {
      throw EIdReadTimeout("Reply not complete within " + std::to_string(readTimeoutMs_) +
                           " ms: " + address.host + ":" + std::to_string(address.port));
    }
    return sent;
  }();
  if (!result) raiseTransportError(result.error(), address, std::chrono::steady_clock::now() - started, readTimeoutMs_);

  for (std::size_t i = 0; i < result->get_header_value_count("Set-Cookie"); ++i) {
    const std::string value = result->get_header_value("Set-Cookie", i);
    const std::string pair = value.substr(0, value.find(';'));
    if (const auto eq = pair.find('='); eq != std::string::npos) cookies_[pair.substr(0, eq)] = pair.substr(eq + 1);
  }
  // An error status still carries the middleware's exception when the body is a message.
  if ((result->status < 200 || result->status > 299) && !looksLikeFrame(reply))
    throw EIdHTTPProtocolException("HTTP/1.1 " + std::to_string(result->status) + " " + result->reason);
  return reply;
}

void HttpChannel::dispatch(BinMessage& message) {
  // Our own copy, so a login run from the event cannot disturb the retry.
  const Bytes request = message.requestBytes();
  bool retried = false;
  for (;;) {
    try {
      const Bytes reply = post(request);
      message.loadReply(reply);
      return;
    } catch (const EROSessionNotFound& error) {
      // A session error inside the handler's own login goes to the handler's
      // caller instead of starting another login: no endless recursion.
      if (!retried && onLoginNeeded_ && !inLoginNeeded_) {
        bool retry = false;
        {
          BinMessage::LendScope lend(message);
          const FlagScope handling(inLoginNeeded_);
          onLoginNeeded_(*this, error, retry);
        }
        if (retry) {
          retried = true;
          continue;
        }
      }
      if (onException_) onException_(*this, error);
      throw;
    } catch (const EIdException& error) {
      if (onFailure_) onFailure_(*this, error);
      throw;
    } catch (const RemoteError& error) {
      if (onException_) onException_(*this, error);
      throw;
    }
  }
}

}  // namespace platform::rpc
