/*
 * Runs a scripted server in which each connection is served by a loop: read and parse one request,
 * record it, look up the script for its code, and carry out the actions the script returns. The
 * loop ends when reading fails, an action closes the session or the server stops. One mutex guards
 * the scripts, requests, faults and connection count, which the loop shares with the public
 * methods.
 */
#include "testbed/fund/fund_server.h"

#include "platform/net/deadline.h"
#include "testbed/fund/fund_packets.h"

namespace testbed {
namespace {

constexpr int kReadTimeoutMs = 5000;

}  // namespace

std::string FundRequest::value(const std::string& name) const {
  // Stops at the shorter list, so a name without a value reads as empty, just like an absent one.
  // The first of several equal names wins.
  for (size_t i = 0; i < names.size() && i < values.size(); ++i) {
    if (names[i] == name) return values[i];
  }
  return {};
}

// The handler uses the other members. server_ is declared last, so they are all constructed before
// a connection can reach serve.
FundServer::FundServer(uint16_t port)
    : server_(std::make_unique<platform::TcpServer>([this](platform::TcpClient& c) { serve(c); }, port)) {}

// Stops serving while the members that serve uses still exist.
FundServer::~FundServer() { server_->stop(); }

void FundServer::script(const std::string& code, FundScript script) {
  // A new script replaces the old one for the code; a request already being answered keeps the
  // copy it took.
  std::lock_guard lock(mutex_);
  scripts_[code] = std::move(script);
}

std::vector<FundRequest> FundServer::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

std::vector<FundRequest> FundServer::requests(const std::string& code) const {
  std::lock_guard lock(mutex_);
  std::vector<FundRequest> found;
  for (const FundRequest& request : requests_)
    if (request.code == code) found.push_back(request);
  return found;
}

int FundServer::connections() const {
  std::lock_guard lock(mutex_);
  return connections_;
}

std::vector<std::string> FundServer::faults() const {
  std::lock_guard lock(mutex_);
  return faults_;
}

void FundServer::serve(platform::TcpClient& connection) {
  int number;
  {
    std::lock_guard lock(mutex_);
    // Counted and read under one lock, so two connections cannot get the same number.
    number = ++connections_;
  }
  for (;;) {
    FundRequest request;
    request.connection = number;
    // A peer that closes (or a host check that never sends) ends the session.
    if (!readRequest(connection, request)) return;
    FundScript script;
    {
      // The request is recorded before its answer is sent, so a client that has the reply can find
      // it in requests(). The script is copied here and runs after the lock is released, so it may
      // call the server's own methods without deadlock.
      std::lock_guard lock(mutex_);
      requests_.push_back(request);
      if (auto it = scripts_.find(request.code); it != scripts_.end()) script = it->second;
    }
    std::vector<FundAction> actions =
        script ? script(request) : std::vector{FundAction::send(errorPacket(request.code, "99999", "no script"))};
    for (const FundAction& action : actions) {
      switch (action.kind) {
        case FundAction::Kind::Send:
          if (action.dribble) {
            // One write per byte, so the client may receive the packet in pieces.
            for (char c : action.bytes) connection.writeAll(&c, 1, kReadTimeoutMs);
          } else {
            connection.writeAll(action.bytes, kReadTimeoutMs);
          }
          break;
        case FundAction::Kind::Delay:
          // A stop during the wait ends the session and skips the remaining actions.
          if (server_->waitForStop(action.delayMs)) return;
          break;
        case FundAction::Kind::Close:
          return;
        case FundAction::Kind::Flood: {
          const platform::Deadline end(action.delayMs);
          // A write fails once the client hangs up, which ends the session.
          while (!end.passed() && !server_->waitForStop(0)) connection.writeAll(action.bytes, kReadTimeoutMs);
          return;
        }
      }
    }
  }
}

bool FundServer::readRequest(platform::TcpClient& connection, FundRequest& request) {
  char prefix[6];
  try {
    // A failure here, before a whole prefix has come, counts as the end of the session and is not
    // recorded as a fault.
    connection.readExact(prefix, sizeof prefix, -1);
  } catch (const platform::NetError&) {
    return false;
  }
  // The client writes the length left-aligned and blank-filled.
  size_t length = 0;
  // "85  " gives 8, then 85, and stops at the blank. Four blanks give 0, which the size test below
  // refuses.
  for (int i = 0; i < 4 && prefix[i] != ' '; ++i) {
    if (prefix[i] < '0' || prefix[i] > '9') {
      std::lock_guard lock(mutex_);
      faults_.push_back("bad prefix '" + std::string(prefix, 6) + "'");
      return false;
    }
    length = length * 10 + static_cast<size_t>(prefix[i] - '0');
  }
  std::string payload(length, '\0');
  connection.readExact(payload.data(), length, kReadTimeoutMs);
  // The head is cut at fixed offsets below, so a payload under 100 bytes must be refused first.
  if (prefix[4] != '2' || prefix[5] != '0' || payload.size() < 100) {
    std::lock_guard lock(mutex_);
    faults_.push_back("bad request frame '" + std::string(prefix, 6) + "' of " + std::to_string(length) + " bytes");
    return false;
  }
  request.frame = std::string(prefix, sizeof prefix) + payload;
  request.head = payload.substr(0, 100);
  request.code = request.head.substr(0, 5);
  request.subCode = request.head.substr(5, 2);
  request.bankId = request.head.substr(48, 3);
  // Without the unsigned cast, a count of 128 or more could turn negative where char is signed.
  request.fieldCount = static_cast<unsigned char>(request.head[56]);
  const std::string body = payload.substr(100);
  std::vector<std::string> items;
  size_t start = 0;
  // Empty items are kept, as they hold the places of empty values. start reaches the end of the
  // body only if the last item is closed by byte 8.
  for (size_t end; (end = body.find('\x08', start)) != std::string::npos; start = end + 1) {
    items.push_back(body.substr(start, end - start));
  }
  // Two fields need four items. A mismatch is recorded, but the request is still passed on to its
  // script.
  if (start != body.size() || items.size() != static_cast<size_t>(request.fieldCount) * 2) {
    std::lock_guard lock(mutex_);
    faults_.push_back("request " + request.code + ": body does not hold " + std::to_string(request.fieldCount) +
                      " names and values");
  }
  // All names come before all values: with two fields, items A, B, 1, 2 give names A, B and values
  // 1, 2.
  for (size_t i = 0; i < items.size(); ++i) {
    (i < static_cast<size_t>(request.fieldCount) ? request.names : request.values).push_back(items[i]);
  }
  return true;
}

}  // namespace testbed
