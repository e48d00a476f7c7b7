#include "platform/window/copy_data.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

#include "platform/core/problem_report.h"
#include "platform/loop/main_loop.h"

namespace platform {

namespace {

using SteadyClock = std::chrono::steady_clock;

// dwData (8), sender (8), byte count (4), little-endian; then the bytes.
constexpr size_t kHeaderBytes = 20;
constexpr size_t kReplyBytes = 8;
// How long a connected peer may take to hand over its frame.
constexpr auto kFrameTime = std::chrono::seconds(2);
// How often a sender on the main thread looks at the copy-data sent to it meanwhile.
constexpr int kMainThreadPollMs = 5;

void putLittle(char* at, uint64_t value, size_t bytes) {
  for (size_t i = 0; i < bytes; ++i) at[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

uint64_t getLittle(const char* at, size_t bytes) {
  uint64_t value = 0;
  for (size_t i = 0; i < bytes; ++i) value |= static_cast<uint64_t>(static_cast<unsigned char>(at[i])) << (8 * i);
  return value;
}

class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }

 private:
  int fd_;
};

socklen_t socketAddress(WindowHandle handle, sockaddr_un& address) {
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  const std::string name = copyDataSocketName(handle);
  std::memcpy(address.sun_path + 1, name.data(), name.size());  // sun_path[0] = 0: abstract
  return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
}

int millisecondsLeft(SteadyClock::time_point end) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - SteadyClock::now()).count();
  return left < 0 ? 0 : static_cast<int>(left);
}

// Waits for the socket to be ready for events; false once the end passed.
bool waitReady(int fd, short events, SteadyClock::time_point end) {
  for (;;) {
    pollfd one{fd, events, 0};
    const int ready = ::poll(&one, 1, millisecondsLeft(end));
    if (ready > 0) return true;
    if (ready == 0 || errno != EINTR) return false;
  }
}

bool readAll(int fd, char* to, size_t size, SteadyClock::time_point end) {
  while (size > 0) {
    if (!waitReady(fd, POLLIN, end)) return false;
    const ssize_t got = ::recv(fd, to, size, 0);
    if (got == 0) return false;
    if (got < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      return false;
    }
    to += got;
    size -= static_cast<size_t>(got);
  }
  return true;
}

bool writeAll(int fd, const char* from, size_t size, SteadyClock::time_point end) {
  while (size > 0) {
    if (!waitReady(fd, POLLOUT, end)) return false;
    const ssize_t put = ::send(fd, from, size, MSG_NOSIGNAL);
    if (put < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      return false;
    }
    from += put;
    size -= static_cast<size_t>(put);
  }
  return true;
}

// Copy-data from other processes, waiting for the main thread.
struct Incoming {
  WindowHandle to = 0;
  WindowHandle from = 0;
  uintptr_t dwData = 0;
  std::string data;
  std::promise<LResult> result;
};

class IncomingQueue {
 public:
  void push(std::shared_ptr<Incoming> item) {
    std::lock_guard lock(mutex_);
    items_.push_back(std::move(item));
  }
  std::shared_ptr<Incoming> pop() {
    std::lock_guard lock(mutex_);
    if (items_.empty()) return nullptr;
    auto item = std::move(items_.front());
    items_.pop_front();
    return item;
  }

 private:
  std::mutex mutex_;
  std::deque<std::shared_ptr<Incoming>> items_;
};

IncomingQueue& incoming() {
  static IncomingQueue queue;
  return queue;
}

// Main thread: hands every waiting copy-data to its window.
void deliverIncoming() {
  while (auto item = incoming().pop()) {
    CopyDataStruct data{item->dwData, static_cast<uint32_t>(item->data.size()), item->data.data()};
    LResult result = 0;
    try {
      result = sendMessage(item->to, WM_COPYDATA, static_cast<WParam>(item->from), reinterpret_cast<LParam>(&data));
    } catch (...) {
      // The peer gets 0; the window's failure is its own to report.
    }
    item->result.set_value(result);
  }
}

LResult sendToLocalWindow(WindowHandle to, WindowHandle from, uintptr_t dwData, std::string_view bytes) {
  CopyDataStruct data{dwData, static_cast<uint32_t>(bytes.size()), bytes.data()};
  return sendMessage(to, WM_COPYDATA, static_cast<WParam>(from), reinterpret_cast<LParam>(&data));
}

// Waits for the reply; on the main thread it hands over incoming copy-data meanwhile.
bool waitForReply(int fd, SteadyClock::time_point end) {
  const bool onMainThread = mainLoop().isMainThread();
  for (;;) {
    const int left = millisecondsLeft(end);
    pollfd one{fd, POLLIN, 0};
    const int ready = ::poll(&one, 1, onMainThread ? std::min(left, kMainThreadPollMs) : left);
    if (ready > 0) return true;
    if (ready < 0 && errno != EINTR) return false;
    if (onMainThread) deliverIncoming();
    if (left == 0) return false;
  }
}

}  // namespace

std::string copyDataSocketName(WindowHandle handle) { return kCopyDataSocketPrefix + std::to_string(handle); }

LResult sendCopyData(WindowHandle to, WindowHandle from, uintptr_t dwData, std::string_view data,
                     std::chrono::milliseconds timeout) {
  if (to == 0) return 0;
  if (isWindow(to)) return sendToLocalWindow(to, from, dwData, data);
  if (data.size() > kMaxCopyDataBytes) return 0;
  Fd socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (!socket.valid()) return 0;
  sockaddr_un address;
  const socklen_t length = socketAddress(to, address);
  if (::connect(socket.get(), reinterpret_cast<sockaddr*>(&address), length) != 0) return 0;
  const auto end = SteadyClock::now() + timeout;
  std::string frame(kHeaderBytes, '\0');
  putLittle(frame.data(), dwData, 8);
  putLittle(frame.data() + 8, from, 8);
  putLittle(frame.data() + 16, data.size(), 4);
  frame.append(data);
  if (!writeAll(socket.get(), frame.data(), frame.size(), end)) return 0;
  char reply[kReplyBytes];
  if (!waitForReply(socket.get(), end) || !readAll(socket.get(), reply, kReplyBytes, end)) return 0;
  return static_cast<LResult>(getLittle(reply, kReplyBytes));
}

class CopyDataEndpoint::Listener {
 public:
  explicit Listener(WindowHandle handle) : handle_(handle) {
    listen_ = std::make_unique<Fd>(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    wake_ = std::make_unique<Fd>(::eventfd(0, EFD_CLOEXEC));
    sockaddr_un address;
    const socklen_t length = socketAddress(handle, address);
    if (!listen_->valid() || !wake_->valid() ||
        ::bind(listen_->get(), reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(listen_->get(), 8) != 0) {
      reportProblem("窗口" + std::to_string(handle) + "无法接收其他程序的数据: " + std::strerror(errno));
      return;
    }
    listening_ = true;
    thread_ = std::thread([this] { run(); });
  }

  ~Listener() {
    stopping_ = true;
    if (wake_->valid()) {
      const uint64_t one = 1;
      (void)!::write(wake_->get(), &one, sizeof one);
    }
    if (thread_.joinable()) thread_.join();
  }

  bool listening() const { return listening_; }

 private:
  void run() {
    while (!stopping_) {
      pollfd fds[2] = {{listen_->get(), POLLIN, 0}, {wake_->get(), POLLIN, 0}};
      if (::poll(fds, 2, -1) < 0) {
        if (errno == EINTR) continue;
        return;
      }
      if (stopping_) return;
      if (!(fds[0].revents & POLLIN)) continue;
      Fd peer(::accept4(listen_->get(), nullptr, nullptr, SOCK_CLOEXEC));
      if (peer.valid()) serve(peer.get());
    }
  }

  // One frame from a peer of the same user, handed to the window, its result sent back.
  void serve(int peer) {
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (::getsockopt(peer, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 || credentials.uid != ::geteuid())
      return;
    const auto end = SteadyClock::now() + kFrameTime;
    char header[kHeaderBytes];
    if (!readAll(peer, header, kHeaderBytes, end)) return;
    auto item = std::make_shared<Incoming>();
    item->to = handle_;
    item->dwData = static_cast<uintptr_t>(getLittle(header, 8));
    item->from = static_cast<WindowHandle>(getLittle(header + 8, 8));
    const auto count = static_cast<uint32_t>(getLittle(header + 16, 4));
    if (count > kMaxCopyDataBytes) return;
    item->data.resize(count);
    if (!readAll(peer, item->data.data(), count, end)) return;
    std::future<LResult> result = item->result.get_future();
    incoming().push(item);
    mainLoop().post(deliverIncoming);
    // The peer bounds its own wait; this one ends with the endpoint.
    while (result.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready)
      if (stopping_) return;
    char reply[kReplyBytes];
    putLittle(reply, static_cast<uint64_t>(result.get()), kReplyBytes);
    writeAll(peer, reply, kReplyBytes, SteadyClock::now() + kFrameTime);
  }

  const WindowHandle handle_;
  std::unique_ptr<Fd> listen_, wake_;
  bool listening_ = false;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

CopyDataEndpoint::CopyDataEndpoint(WindowHandle handle) : listener_(std::make_unique<Listener>(handle)) {}

CopyDataEndpoint::~CopyDataEndpoint() = default;

bool CopyDataEndpoint::listening() const { return listener_->listening(); }

}  // namespace platform
