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
#include <optional>
#include <thread>

#include "platform/core/problem_report.h"
#include "platform/loop/main_loop.h"
#include "platform/window/copy_data_wire.h"

namespace platform {

namespace {

using SteadyClock = std::chrono::steady_clock;

// How long a connected peer may take to hand over its frame.
constexpr auto kFrameTime = std::chrono::seconds(2);
// How often a sender on the main thread looks at the copy-data sent to it meanwhile.
constexpr int kMainThreadPollMs = 5;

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

// The user the other end of a connected local socket runs as.
std::optional<uid_t> peerUid(int fd) {
  ucred credentials{};
  socklen_t size = sizeof credentials;
  if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0) return std::nullopt;
  return credentials.uid;
}

std::string heldByText(std::optional<uid_t> uid) {
  return uid ? "被另一用户(uid " + std::to_string(*uid) + ")占用" : "的用户无法确认";
}

// Any local user may take a name in the abstract namespace, and window
// handles are easy to guess: nothing of ours goes to a listener of another user.
bool listenerIsOurs(int fd, WindowHandle to) {
  const std::optional<uid_t> uid = peerUid(fd);
  if (uid && *uid == ::geteuid()) return true;
  reportProblem("未向窗口" + std::to_string(to) + "发送数据: " + copyDataSocketName(to) + heldByText(uid));
  return false;
}

// Why a window's name could not be bound; another user holding it is said as such.
std::string bindFailure(int error, WindowHandle handle) {
  if (error == EADDRINUSE) {
    sockaddr_un address;
    const socklen_t length = socketAddress(handle, address);
    Fd probe(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (probe.valid() && ::connect(probe.get(), reinterpret_cast<sockaddr*>(&address), length) == 0) {
      const std::optional<uid_t> uid = peerUid(probe.get());
      if (uid != ::geteuid()) return copyDataSocketName(handle) + heldByText(uid);
    }
  }
  return std::strerror(error);
}

// Copy-data from other processes, waiting for the main thread.
struct Incoming {
  WindowHandle to = 0;
  CopyDataFrame frame;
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
    const CopyDataFrame& frame = item->frame;
    CopyDataStruct data{frame.dwData, static_cast<uint32_t>(frame.data.size()), frame.data.data()};
    LResult result = 0;
    try {
      result = sendMessage(item->to, WM_COPYDATA, static_cast<WParam>(frame.from), reinterpret_cast<LParam>(&data));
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
bool waitForReply(int fd, SteadyTime end) {
  const bool onMainThread = mainLoop().isMainThread();
  for (;;) {
    const int left = millisecondsUntil(end);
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
  if (!listenerIsOurs(socket.get(), to)) return 0;
  const auto end = SteadyClock::now() + timeout;
  if (!writeAllBefore(socket.get(), encodeCopyDataFrame(dwData, from, data), end)) return 0;
  if (!waitForReply(socket.get(), end)) return 0;
  return readCopyDataReply(socket.get(), end).value_or(0);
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
      const std::string reason = bindFailure(errno, handle);
      reportProblem("窗口" + std::to_string(handle) + "无法接收其他程序的数据: " + reason);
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
    if (peerUid(peer) != ::geteuid()) return;
    std::optional<CopyDataFrame> frame = readCopyDataFrame(peer, SteadyClock::now() + kFrameTime);
    if (!frame) return;
    auto item = std::make_shared<Incoming>();
    item->to = handle_;
    item->frame = std::move(*frame);
    std::future<LResult> result = item->result.get_future();
    incoming().push(item);
    mainLoop().post(deliverIncoming);
    // The peer bounds its own wait; this one ends with the endpoint.
    while (result.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready)
      if (stopping_) return;
    writeAllBefore(peer, encodeCopyDataReply(result.get()), SteadyClock::now() + kFrameTime);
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
