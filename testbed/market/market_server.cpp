#include "testbed/market/market_server.h"

#include "platform/core/clock.h"
#include "testbed/market/market_login.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <optional>
#include <stdexcept>

namespace testbed {
namespace {

constexpr int kHeader = 32;

bool readAll(int fd, void* data, std::size_t size) {
  auto* out = static_cast<char*>(data);
  while (size > 0) {
    ssize_t got = ::recv(fd, out, size, 0);
    if (got <= 0) return false;
    out += got;
    size -= static_cast<std::size_t>(got);
  }
  return true;
}

bool writeAll(int fd, const std::string& bytes) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    ssize_t put = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (put <= 0) return false;
    sent += static_cast<std::size_t>(put);
  }
  return true;
}

}  // namespace

MarketServer::MarketServer(int headerSize, uint16_t port) : headerSize_(headerSize) {
  if (headerSize < 4 || headerSize > kHeader) throw std::invalid_argument("header size must be 4..32");
  listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  int yes = 1;
  ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(port);
  socklen_t length = sizeof address;
  if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listenFd_, 16) != 0 ||
      ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    ::close(listenFd_);
    throw std::runtime_error(std::string("market server cannot listen: ") + std::strerror(errno));
  }
  port_ = ntohs(address.sin_port);
  acceptThread_ = std::thread(&MarketServer::acceptLoop, this);
}

MarketServer::~MarketServer() {
  stopping_ = true;
  ::shutdown(listenFd_, SHUT_RDWR);
  acceptThread_.join();
  {
    std::lock_guard lock(m_);
    for (int fd : openFds_) ::shutdown(fd, SHUT_RDWR);
  }
  for (auto& server : servers_) server.join();
  for (int fd : openFds_) ::close(fd);
  ::close(listenFd_);
}

void MarketServer::script(uint16_t protocol, std::vector<MarketStep> steps) {
  std::lock_guard lock(m_);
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
  int fd;
  {
    std::lock_guard lock(m_);
    fd = latestFd_;
  }
  return fd >= 0 && send(fd, packet);
}

void MarketServer::closeClient() {
  std::lock_guard lock(m_);
  if (latestFd_ >= 0) ::shutdown(latestFd_, SHUT_RDWR);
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
  return changed_.wait_for(lock, limit, [&] { return received_.size() >= count; });
}

bool MarketServer::waitConnections(int count, std::chrono::milliseconds limit) const {
  std::unique_lock lock(m_);
  return changed_.wait_for(lock, limit, [&] { return connections_ >= count; });
}

void MarketServer::acceptLoop() {
  while (!stopping_) {
    int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) {
      if (stopping_) return;
      continue;
    }
    int yes = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    std::lock_guard lock(m_);
    if (stopping_) {
      ::close(fd);
      return;
    }
    openFds_.push_back(fd);
    latestFd_ = fd;
    int connection = ++connections_;
    servers_.emplace_back(&MarketServer::serve, this, fd, connection);
    changed_.notify_all();
  }
}

void MarketServer::serve(int fd, int connection) {
  for (;;) {
    unsigned char header[kHeader];
    if (!readAll(fd, header, kHeader)) break;
    ReceivedPacket in;
    in.connection = connection;
    in.header.assign(reinterpret_cast<char*>(header), kHeader);
    in.packet.protocol = static_cast<uint16_t>(header[2] << 8 | header[3]);
    in.packet.retCode.assign(reinterpret_cast<char*>(header + 4), 5);
    in.packet.more = static_cast<char>(header[9]);
    in.packet.body.resize(static_cast<std::size_t>(header[0] << 8 | header[1]));
    if (!readAll(fd, in.packet.body.data(), in.packet.body.size())) break;

    std::vector<MarketStep> steps;
    std::function<void(const ReceivedPacket&)> hook;
    {
      std::lock_guard lock(m_);
      received_.push_back(in);
      hook = receivedHook_;
      auto found = scripts_.find(in.packet.protocol);
      std::optional<MarketPacket> answer;
      if (found == scripts_.end() && login_) answer = login_->answer(in.packet, platform::clock().localNow());
      if (found != scripts_.end()) {
        steps = found->second;
      } else if (answer) {
        steps.push_back(MarketStep::reply(*answer));
      } else if (echo_) {
        steps.push_back(MarketStep::reply({in.packet.protocol, "00000", 'N', in.packet.body}));
      }
      changed_.notify_all();
    }
    if (hook) hook(in);
    for (const MarketStep& step : steps) {
      if (step.kind == MarketStep::Kind::Reply) {
        send(fd, step.packet);
      } else if (step.kind == MarketStep::Kind::Delay) {
        std::this_thread::sleep_for(std::chrono::milliseconds(step.delayMs));
      } else {
        ::shutdown(fd, SHUT_RDWR);
      }
    }
  }
  std::lock_guard lock(m_);
  ::shutdown(fd, SHUT_RDWR);
  if (latestFd_ == fd) latestFd_ = -1;
}

std::string MarketServer::frame(const MarketPacket& packet) const {
  unsigned char header[kHeader] = {};
  const auto length = static_cast<uint16_t>(packet.body.size());
  header[0] = static_cast<unsigned char>(length >> 8);
  header[1] = static_cast<unsigned char>(length);
  header[2] = static_cast<unsigned char>(packet.protocol >> 8);
  header[3] = static_cast<unsigned char>(packet.protocol);
  std::memcpy(header + 4, packet.retCode.data(), std::min<std::size_t>(5, packet.retCode.size()));
  header[9] = static_cast<unsigned char>(packet.more);
  header[11] = '0';
  return std::string(reinterpret_cast<char*>(header), static_cast<std::size_t>(headerSize_)) + packet.body;
}

bool MarketServer::send(int fd, const MarketPacket& packet) {
  std::lock_guard lock(writeMx_);
  return writeAll(fd, frame(packet));
}

}  // namespace testbed
