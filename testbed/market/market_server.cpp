/*
 * Runs one serve() loop per client connection: it reads a packet, records it, picks the steps that
 * answer it and carries them out. Settings, the packet record and the pointer to the newest
 * connection are shared with the test's threads under m_. Writes are serialised by writeMx_, so a
 * push from outside cannot land in the middle of a reply. Where both locks are needed, m_ is taken
 * first.
 */
#include "testbed/market/market_server.h"

#include "platform/core/clock.h"
#include "testbed/market/market_login.h"

#include <cstring>
#include <optional>
#include <stdexcept>

namespace testbed {
namespace {

constexpr int kHeader = 32;
constexpr int kNoTimeOut = -1;

int checkedHeaderSize(int headerSize) {
  // The first four bytes hold the body length and the protocol, and a client cannot do without
  // them.
  if (headerSize < 4 || headerSize > kHeader) throw std::invalid_argument("header size must be 4..32");
  return headerSize;
}

}  // namespace

// headerSize_ is initialised before server_, so a bad size throws before the listener exists.
MarketServer::MarketServer(int headerSize, uint16_t port)
    : headerSize_(checkedHeaderSize(headerSize)),
      server_([this](platform::TcpClient& connection) { serve(connection); }, port) {}

MarketServer::~MarketServer() { server_.stop(); }

void MarketServer::script(uint16_t protocol, std::vector<MarketStep> steps) {
  std::lock_guard lock(m_);
  // Replaces earlier steps. An empty list silences the protocol even when login or echo would have
  // answered it.
  scripts_[protocol] = std::move(steps);
}

void MarketServer::echoUnscripted(bool on) {
  std::lock_guard lock(m_);
  echo_ = on;
}

void MarketServer::serveLogin(std::shared_ptr<const MarketLogin> login) {
  std::lock_guard lock(m_);
  login_ = std::move(login);
}

void MarketServer::onReceived(std::function<void(const ReceivedPacket&)> hook) {
  std::lock_guard lock(m_);
  receivedHook_ = std::move(hook);
}

bool MarketServer::push(const MarketPacket& packet) {
  // Held while writing: the connection's thread forgets it under m_ before it ends.
  std::lock_guard lock(m_);
  return latest_ && send(*latest_, packet);
}

bool MarketServer::pushBytes(const std::string& bytes) {
  std::lock_guard lock(m_);
  return latest_ && sendBytes(*latest_, bytes);
}

void MarketServer::closeClient() {
  std::lock_guard lock(m_);
  if (latest_) latest_->close();
}

std::vector<ReceivedPacket> MarketServer::received() const {
  std::lock_guard lock(m_);
  return received_;
}

int MarketServer::connections() const {
  std::lock_guard lock(m_);
  return connections_;
}

bool MarketServer::waitReceived(std::size_t count, std::chrono::milliseconds limit) const {
  std::unique_lock lock(m_);
  // The count covers all packets since the server started, on every connection, so a second wait
  // needs a higher total.
  return changed_.wait_for(lock, limit, [&] { return received_.size() >= count; });
}

bool MarketServer::waitConnections(int count, std::chrono::milliseconds limit) const {
  std::unique_lock lock(m_);
  return changed_.wait_for(lock, limit, [&] { return connections_ >= count; });
}

void MarketServer::serve(platform::TcpClient& connection) {
  int number;
  {
    std::lock_guard lock(m_);
    latest_ = &connection;
    number = ++connections_;
    changed_.notify_all();
  }
  try {
    for (;;) {
      unsigned char header[kHeader];
      // Waits without a time limit, so an idle client stays connected.
      connection.readExact(header, kHeader, kNoTimeOut);
      ReceivedPacket in;
      in.connection = number;
      in.header.assign(reinterpret_cast<char*>(header), kHeader);
      in.packet.protocol = static_cast<uint16_t>(header[2] << 8 | header[3]);
      in.packet.retCode.assign(reinterpret_cast<char*>(header + 4), 5);
      in.packet.more = static_cast<char>(header[9]);
      // The length is big-endian and counts the body alone: bytes 0x01 and 0x2C mean 300 bytes
      // after the header.
      in.packet.body.resize(static_cast<std::size_t>(header[0] << 8 | header[1]));
      connection.readExact(in.packet.body.data(), in.packet.body.size(), kNoTimeOut);

      std::vector<MarketStep> steps;
      std::function<void(const ReceivedPacket&)> hook;
      {
        std::lock_guard lock(m_);
        // Recorded before any answer goes out, so a client that has its reply can rely on the
        // packet being in received().
        received_.push_back(in);
        hook = receivedHook_;
        auto found = scripts_.find(in.packet.protocol);
        std::optional<MarketPacket> answer;
        // Order of choice: a script, then the login desk, then the echo, else silence. The desk
        // returns nothing for protocols it does not know, which lets the echo take them.
        if (found == scripts_.end() && login_) answer = login_->answer(in.packet, platform::clock().localNow());
        if (found != scripts_.end()) {
          // Copied so that the steps can run without m_ while script() replaces them.
          steps = found->second;
        } else if (answer) {
          steps.push_back(MarketStep::reply(*answer));
        } else if (echo_) {
          steps.push_back(MarketStep::reply({in.packet.protocol, "00000", 'N', in.packet.body}));
        }
        changed_.notify_all();
      }
      // Called without m_ held, so the hook may itself use push() or received(). It finishes
      // before the first step runs.
      if (hook) hook(in);
      for (const MarketStep& step : steps) {
        if (step.kind == MarketStep::Kind::Reply) {
          send(connection, step.packet);
        } else if (step.kind == MarketStep::Kind::Delay) {
          // A stop during the delay skips the remaining steps.
          if (server_.waitForStop(step.delayMs)) break;
        } else {
          // The loop has no exit of its own; it ends when a read on the connection throws.
          connection.close();
        }
      }
    }
  } catch (const std::exception&) {
    // The client closed, the server is stopping, or a step failed: this connection is done.
  }
  std::lock_guard lock(m_);
  connection.close();
  // A newer connection may have taken the place already, and then it stays. When the newest one
  // ends, an older one still open does not become the target of push() again.
  if (latest_ == &connection) latest_ = nullptr;
}

std::string MarketServer::frame(const MarketPacket& packet) const {
  unsigned char header[kHeader] = {};
  // The length field has two bytes, so a body must not exceed 65535 bytes.
  const auto length = static_cast<uint16_t>(packet.body.size());
  header[0] = static_cast<unsigned char>(length >> 8);
  header[1] = static_cast<unsigned char>(length);
  header[2] = static_cast<unsigned char>(packet.protocol >> 8);
  header[3] = static_cast<unsigned char>(packet.protocol);
  // A code shorter than five characters is padded with zero bytes, a longer one is cut.
  std::memcpy(header + 4, packet.retCode.data(), std::min<std::size_t>(5, packet.retCode.size()));
  header[9] = static_cast<unsigned char>(packet.more);
  header[11] = '0';
  // The header is built at full size and then cut. With a size of 4 only length and protocol are
  // sent, and the return code and the continuation flag are lost.
  return std::string(reinterpret_cast<char*>(header), static_cast<std::size_t>(headerSize_)) + packet.body;
}

bool MarketServer::send(platform::TcpClient& connection, const MarketPacket& packet) {
  return sendBytes(connection, frame(packet));
}

bool MarketServer::sendBytes(platform::TcpClient& connection, const std::string& bytes) {
  // Keeps each frame whole when a push and a scripted reply are sent at the same time.
  std::lock_guard lock(writeMx_);
  try {
    connection.writeAll(bytes, kNoTimeOut);
    return true;
  } catch (const platform::NetError&) {
    return false;
  }
}

}  // namespace testbed
