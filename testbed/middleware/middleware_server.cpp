/*
 * Runs an HTTP server on its own thread and answers each POST to /BIN either from the next queued
 * script or by the normal rules. A request is decoded, paired with a script if one waits, answered
 * and recorded. Normal answers pass through answer(), which checks decoding, operation, login and
 * session, and then normalReply(), which fills in the values. Handlers run on server threads while
 * tests change settings, so one mutex guards the settings, sessions, scripts and records. The same
 * mutex and a condition variable let stop() wake handlers that are waiting.
 */
#include "testbed/middleware/middleware_server.h"

#include <httplib.h>

#include <chrono>
#include <optional>
#include <stdexcept>

#include "testbed/middleware/query_datasets.h"

namespace testbed {
namespace {

constexpr auto kStallLimit = std::chrono::seconds(10);  // a forgotten stall still ends
constexpr int kExceptionStatus = 500;

// Two uppercase hex digits per byte in stored order, without dashes: the byte 0xA7 becomes "A7".
std::string guidText(const ClientId& id) {
  static const char* digits = "0123456789ABCDEF";
  std::string text;
  for (auto byte : id) {
    text += digits[byte >> 4];
    text += digits[byte & 15];
  }
  return text;
}

// Fields the kind does not use keep their defaults from the struct.
Script scriptOf(Script::Kind kind) {
  Script script;
  script.kind = kind;
  return script;
}

}  // namespace

Script Script::exception(std::string className, std::string message) {
  Script script = scriptOf(Kind::Exception);
  script.className = std::move(className);
  script.message = std::move(message);
  return script;
}
Script Script::errorStatus(int status, std::string text) {
  Script script = scriptOf(Kind::ErrorStatus);
  script.status = status;
  script.body = std::move(text);
  return script;
}
Script Script::stall() { return scriptOf(Kind::Stall); }
Script Script::closeMidReply() { return scriptOf(Kind::CloseMidReply); }
Script Script::trickle(int intervalMs) {
  Script script = scriptOf(Kind::Trickle);
  script.intervalMs = intervalMs;
  return script;
}
Script Script::raw(std::string replyBytes) {
  Script script = scriptOf(Kind::Raw);
  script.body = std::move(replyBytes);
  return script;
}

MiddlewareServer::MiddlewareServer(int port) : server_(std::make_unique<httplib::Server>()) {
  server_->Post("/BIN", [this](const httplib::Request& req, httplib::Response& res) {
    ReceivedCall call;
    call.path = req.path;
    call.contentType = req.get_header_value("Content-Type");
    call.accept = req.get_header_value("Accept");
    call.userAgent = req.get_header_value("User-Agent");
    call.acceptEncoding = req.get_header_value("Accept-Encoding");
    call.raw = req.body;
    try {
      // A request that fails to decode is still recorded and still uses up a script. Its error
      // text is kept in the call, and answer() turns it into an exception reply.
      call.request = decodeRequest(req.body);
    } catch (const DecodeError& error) {
      call.decodeError = error.what();
    }

    std::optional<Script> script;
    {
      // The lock covers just the removal of the script. answer() takes the same non-recursive
      // mutex, so calling it with this lock held would deadlock.
      std::lock_guard lock(mutex_);
      if (!scripts_.empty()) {
        script = std::move(scripts_.front());
        scripts_.pop_front();
      }
    }
    const ClientId& id = call.request.clientId;
    Answer reply;
    if (!script) {
      reply = answer(call);
    } else if (script->kind == Script::Kind::Exception) {
      reply = {kExceptionStatus, encodeException(id, script->className, script->message)};
    } else if (script->kind == Script::Kind::ErrorStatus) {
      reply = {script->status, script->body};
    } else if (script->kind == Script::Kind::Raw) {
      reply = {200, script->body};
    } else if (script->kind == Script::Kind::Trickle) {
      // The reply is worked out in full before the first byte goes out, so session changes happen
      // now. Just the body is kept; the status answer() chose is not carried over.
      const std::string body = answer(call).body;
      {
        // Recorded before sending starts, so a test can see the call while the reply is still
        // trickling.
        std::lock_guard lock(mutex_);
        received_.push_back(call);
      }
      // The provider runs after this handler has returned, so it owns copies of the body and the
      // interval. It is called again for each offset until the announced size is sent: 100 bytes
      // at 20 ms take about two seconds.
      res.set_content_provider(body.size(), "text/html",
                               [this, body, interval = script->intervalMs](std::size_t offset, std::size_t,
                                                                           httplib::DataSink& sink) {
                                 std::unique_lock lock(mutex_);
                                 if (stopped_.wait_for(lock, std::chrono::milliseconds(interval),
                                                       [this] { return stopping_; }))
                                   return false;
                                 // Writing to the socket may block, so the mutex is released first
                                 // to let other requests and the setters proceed.
                                 lock.unlock();
                                 sink.write(body.data() + offset, 1);
                                 return true;
                               });
      return;
    } else if (script->kind == Script::Kind::Stall) {
      {
        // Recorded before the wait, so a test can tell that the request has arrived while its
        // reply is held back.
        std::lock_guard lock(mutex_);
        received_.push_back(call);
      }
      std::unique_lock lock(mutex_);
      // Waiting releases the mutex, so other calls go on meanwhile. The predicate makes a stall
      // that begins after stop() end at once.
      stopped_.wait_for(lock, kStallLimit, [this] { return stopping_; });
      return;
    } else {  // close mid-reply: announce more than is sent, then drop the connection
      {
        std::lock_guard lock(mutex_);
        received_.push_back(call);
      }
      res.set_content_provider(1000, "text/html", [](std::size_t, std::size_t, httplib::DataSink& sink) {
        sink.write("RO107", 5);
        return false;
      });
      return;
    }
    call.replyCompressed = replyIsCompressed(reply.body);
    {
      // The call is recorded before the reply is handed over, so a client that has its answer will
      // find the call in received().
      std::lock_guard lock(mutex_);
      received_.push_back(call);
    }
    res.status = reply.status;
    res.set_content(reply.body, "text/html");
  });

  // Binding happens on the constructor's thread, so the port is known, and a failure is thrown,
  // before any thread exists that would have to be joined.
  port_ = port == 0 ? server_->bind_to_any_port("127.0.0.1")
                    : (server_->bind_to_port("127.0.0.1", port) ? port : -1);
  if (port_ <= 0) throw std::runtime_error("test middleware cannot listen on 127.0.0.1:" + std::to_string(port));
  // listen_after_bind() blocks until the server is stopped, hence the separate thread.
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // stop() is ignored until the accept loop runs, so wait for it.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!server_->is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
}

MiddlewareServer::~MiddlewareServer() { stop(); }

// The flag is set under the mutex so that a handler between its check and its sleep cannot miss
// the wake-up. Waiters are woken before the join, which would otherwise last until a stall reached
// its limit. The joinable check lets the destructor follow an explicit stop().
void MiddlewareServer::stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  stopped_.notify_all();
  server_->stop();
  if (thread_.joinable()) thread_.join();
}

std::string MiddlewareServer::url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/BIN"; }

void MiddlewareServer::setRequireSession(bool require) {
  std::lock_guard lock(mutex_);
  requireSession_ = require;
}

void MiddlewareServer::expireSessions() {
  std::lock_guard lock(mutex_);
  // Entries are marked rather than erased, so that answer() can tell an expired session from one
  // it never knew.
  for (auto& [id, session] : sessions_) session = Session::Expired;
}

void MiddlewareServer::refuseLogins(std::string text) {
  std::lock_guard lock(mutex_);
  loginRefusal_ = std::move(text);
}

void MiddlewareServer::serveFinancingData(bool serve) {
  std::lock_guard lock(mutex_);
  serveFinancingData_ = serve;
}

void MiddlewareServer::refuseQueries(std::string text) {
  std::lock_guard lock(mutex_);
  queryRefusal_ = std::move(text);
}

void MiddlewareServer::setFinancingRows(int rows) {
  std::lock_guard lock(mutex_);
  financingRows_ = rows;
}

void MiddlewareServer::answerApplications(bool accept, std::string text) {
  // The three fields change under one lock, so a request cannot see the new verdict with the old
  // text.
  std::lock_guard lock(mutex_);
  answerApplications_ = true;
  acceptApplications_ = accept;
  applicationReply_ = std::move(text);
}

void MiddlewareServer::setBinaryReplySize(std::size_t bytes) {
  std::lock_guard lock(mutex_);
  binaryReplySize_ = bytes;
}

void MiddlewareServer::push(Script script) {
  std::lock_guard lock(mutex_);
  scripts_.push_back(std::move(script));
}

std::vector<ReceivedCall> MiddlewareServer::received() const {
  std::lock_guard lock(mutex_);
  return received_;
}

// The order of the checks decides which error is reported when several apply: an undecodable
// request, then an unknown operation, then a refused login, then the session. Takes the mutex
// itself.
MiddlewareServer::Answer MiddlewareServer::answer(ReceivedCall& call) {
  const DecodedRequest& request = call.request;
  if (!call.decodeError.empty())
    return {kExceptionStatus, encodeException(request.clientId, "EROException", "Bad request: " + call.decodeError)};
  if (!findOperation(request.service, request.operation))
    return {kExceptionStatus, encodeException(request.clientId, "EROUnregisteredServerException",
                                              "Unknown operation " + request.service + "." + request.operation)};
  std::lock_guard lock(mutex_);
  // ManagerLogin does not count as a login here: it opens no session and needs one when sessions
  // are required.
  const bool isLogin = request.service == "ClientLoginService" && request.operation == "Login";
  if (isLogin && !loginRefusal_.empty()) {
    // The sentinel supplies a well-formed string value, of which just the text is replaced. A
    // refusal is a normal 200 reply whose result is false, not an exception, and it leaves an
    // earlier session of this client untouched.
    WireValue message = sentinelFor({"aRtnMsg", WireKind::String}, Side::Reply);
    message.text = loginRefusal_;
    return {200, encodeReply(request.clientId, request.service, request.operation, false, {message})};
  }
  if (isLogin) {
    // Noted even while sessions are not required, so clients that logged in earlier stay valid
    // once the requirement is switched on. A new login also reopens an expired session.
    sessions_[request.clientId] = Session::Open;
  } else if (requireSession_) {
    const auto session = sessions_.find(request.clientId);
    if (session == sessions_.end())
      return {kExceptionStatus, encodeException(request.clientId, "EROSessionNotFound",
                                                "Session " + guidText(request.clientId) + " could not be found")};
    if (session->second == Session::Expired) {
      // Expiry is reported once: with the entry gone, the client's next call gets
      // EROSessionNotFound until it logs in again.
      sessions_.erase(session);
      return {kExceptionStatus, encodeException(request.clientId, "EROSessionExpired",
                                                "Session " + guidText(request.clientId) + " has expired")};
    }
  }
  return normalReply(request);
}

// Runs with the mutex held by answer(), so it must not lock. The signature is not null because
// answer() has already turned unknown operations away.
MiddlewareServer::Answer MiddlewareServer::normalReply(const DecodedRequest& request) {
  const OperationSignature* signature = findOperation(request.service, request.operation);
  std::vector<WireValue> outs;
  for (const auto& param : signature->outs) {
    WireValue value = sentinelFor(param, Side::Reply);
    if (param.kind == WireKind::Binary && binaryReplySize_ > 0) {
      // The seed restarts for each value, so a given size produces the same bytes in every reply.
      // Unsigned arithmetic wraps by definition, and the top byte of each state is used.
      value.text.resize(binaryReplySize_);
      std::uint32_t seed = 12345;  // noise, so the size survives compression
      for (auto& byte : value.text) byte = static_cast<char>((seed = seed * 1103515245u + 12345u) >> 24);
    }
    outs.push_back(std::move(value));
  }
  const bool isQuery = request.service == "DataService" && request.operation == "QueryData";
  if (isQuery && !queryRefusal_.empty()) {
    // Relies on the catalogue listing the message as the last out parameter.
    outs.back().text = queryRefusal_;  // aRtnMsg
    return {200, encodeReply(request.clientId, request.service, request.operation, false, outs)};
  }
  // The function code is the first parameter and its NAME=value list the second, so both must be
  // present. An unknown code yields an empty stream, and the sentinel bytes then stay in place.
  if (serveFinancingData_ && isQuery && request.params.size() >= 2) {
    const std::string stream =
        queryResultStream(request.params.front().second.text, request.params[1].second.items, financingRows_);
    if (!stream.empty()) outs.front().text = stream;
  }
  const bool isApplication = request.service == "RzService" && request.operation != "RZ_GoodsDevolveNotify";
  if (answerApplications_ && isApplication) {
    outs.back().text = applicationReply_;  // RtnMsg
    return {200, encodeReply(request.clientId, request.service, request.operation, acceptApplications_, outs)};
  }
  return {200, encodeReply(request.clientId, request.service, request.operation, true, outs)};
}

}  // namespace testbed
