#include "platform/window/copy_data.h"

#include <poll.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <future>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/core/paths.h"
#include "platform/core/problem_report.h"
#include "platform/core/user_only_folder.h"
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

// The folders that may hold this user's window sockets, in the order a window
// takes them: the runtime folder when it is the user's alone, "Client-<uid>"
// in the shared temporary folder, ".Client" in the home folder. Another user
// may make the second first; then the third serves, which nobody else can
// take. With make, the missing ones are made for the user alone.
std::vector<std::string> socketFolders(bool make) {
  std::vector<std::string> usable;
  auto consider = [&](const char* folder, bool makeIt) {
    if (folder && *folder && (makeIt ? makeUserOnlyFolder(folder) : isUserOnlyFolder(folder)))
      usable.push_back(withTrailingSeparator(folder));
  };
  consider(std::getenv("XDG_RUNTIME_DIR"), false);
  const char* shared = std::getenv("TMPDIR");
  const std::string sharedFolder = withTrailingSeparator(shared && *shared ? shared : "/tmp");
  consider((sharedFolder + "Client-" + std::to_string(::geteuid())).c_str(), make);
  if (const char* home = std::getenv("HOME"); home && *home)
    consider((withTrailingSeparator(home) + ".Client").c_str(), make);
  return usable;
}

// False when the path does not fit a socket address.
bool socketAddress(const std::string& path, sockaddr_un& address, socklen_t& length) {
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.data(), path.size());
  length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() + 1);
  return true;
}

// The user the other end of a connected local socket runs as.
std::optional<uid_t> peerUid(int fd) {
  ucred credentials{};
  socklen_t size = sizeof credentials;
  if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0) return std::nullopt;
  return credentials.uid;
}

// The folders are the user's alone; the check of the listener's user is one more wall.
bool listenerIsOurs(int fd, WindowHandle to) {
  const std::optional<uid_t> uid = peerUid(fd);
  if (uid && *uid == ::geteuid()) return true;
  reportProblem("未向窗口" + std::to_string(to) + "发送数据: 接收方的用户" +
                (uid ? "是另一用户(uid " + std::to_string(*uid) + ")" : "无法确认"));
  return false;
}

// The peer closed its end: a sender that gave up. What it sent is never carried out.
bool senderGaveUp(int fd) {
  pollfd one{fd, 0, 0};
  return ::poll(&one, 1, 0) > 0 && (one.revents & (POLLHUP | POLLERR)) != 0;
}

// Copy-data from other processes, waiting for the main thread.
struct Incoming {
  WindowHandle to = 0;
  std::shared_ptr<Fd> peer;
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
    if (senderGaveUp(item->peer->get())) {
      item->result.set_value(0);
      continue;
    }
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

enum class ConnectResult { Connected, NobodyThere, Failed };

// Connects before the end: a listener whose queue is full is asked again
// until then. On the main thread, incoming copy-data is handed over meanwhile.
ConnectResult connectBefore(int fd, const sockaddr_un& address, socklen_t length, SteadyTime end) {
  const bool onMainThread = mainLoop().isMainThread();
  for (;;) {
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0) return ConnectResult::Connected;
    if (errno == ENOENT || errno == ECONNREFUSED) return ConnectResult::NobodyThere;  // or one left by an ended process
    if (errno != EAGAIN && errno != EINTR) return ConnectResult::Failed;
    const int left = millisecondsUntil(end);
    if (left == 0) return ConnectResult::Failed;
    if (onMainThread) deliverIncoming();
    std::this_thread::sleep_for(std::chrono::milliseconds(std::min(left, kMainThreadPollMs)));
  }
}

}  // namespace

std::string copyDataSocketName(WindowHandle handle) { return kCopyDataSocketPrefix + std::to_string(handle); }

std::vector<WindowHandle> copyDataWindows() {
  std::vector<WindowHandle> found;
  const std::string prefix = kCopyDataSocketPrefix;
  for (const std::string& folder : socketFolders(false)) {
    std::error_code none;
    for (const auto& entry : std::filesystem::directory_iterator(folder, none)) {
      const std::string name = entry.path().filename().string();
      if (name.rfind(prefix, 0) != 0 || !entry.is_socket(none)) continue;
      const WindowHandle handle = std::strtoull(name.c_str() + prefix.size(), nullptr, 10);
      // One left by a process that ended without closing its window.
      const auto pid = static_cast<pid_t>(handle >> 32);
      if (pid > 0 && ::kill(pid, 0) == 0) found.push_back(handle);
    }
  }
  return found;
}

LResult sendCopyData(WindowHandle to, WindowHandle from, uintptr_t dwData, std::string_view data,
                     std::chrono::milliseconds timeout) {
  if (to == 0) return 0;
  if (isWindow(to)) return sendToLocalWindow(to, from, dwData, data);
  if (data.size() > kMaxCopyDataBytes) return 0;
  const auto end = SteadyClock::now() + timeout;
  for (const std::string& folder : socketFolders(false)) {
    sockaddr_un address;
    socklen_t length;
    if (!socketAddress(folder + copyDataSocketName(to), address, length)) continue;
    Fd socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!socket.valid()) return 0;
    const ConnectResult connected = connectBefore(socket.get(), address, length, end);
    if (connected == ConnectResult::NobodyThere) continue;
    if (connected != ConnectResult::Connected || !listenerIsOurs(socket.get(), to)) return 0;
    // A sender that gives up closes the socket: the window never carries out what it sent.
    if (!writeAllBefore(socket.get(), encodeCopyDataFrame(dwData, from, data), end)) return 0;
    if (!waitForReply(socket.get(), end)) return 0;
    return readCopyDataReply(socket.get(), end).value_or(0);
  }
  return 0;
}

class CopyDataEndpoint::Listener {
 public:
  explicit Listener(WindowHandle handle) : handle_(handle) {
    wake_ = std::make_unique<Fd>(::eventfd(0, EFD_CLOEXEC));
    for (const std::string& folder : socketFolders(true)) {
      if (wake_->valid() && listenIn(folder + copyDataSocketName(handle))) {
        thread_ = std::thread([this] { run(); });
        return;
      }
    }
    reportProblem("窗口" + std::to_string(handle) + "无法接收其他程序的数据: 没有本用户独有的文件夹可放它的套接字");
  }

  ~Listener() {
    stopping_ = true;
    if (wake_->valid()) {
      const uint64_t one = 1;
      (void)!::write(wake_->get(), &one, sizeof one);
    }
    if (thread_.joinable()) thread_.join();
    if (listening()) ::unlink(path_.c_str());
  }

  bool listening() const { return !path_.empty(); }

 private:
  bool listenIn(const std::string& path) {
    sockaddr_un address;
    socklen_t length;
    if (!socketAddress(path, address, length)) return false;
    // One left by an ended process of the same id: the folder is the user's alone.
    ::unlink(path.c_str());
    auto listen = std::make_unique<Fd>(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!listen->valid() || ::bind(listen->get(), reinterpret_cast<sockaddr*>(&address), length) != 0) return false;
    if (::listen(listen->get(), 8) != 0) {
      ::unlink(path.c_str());
      return false;
    }
    listen_ = std::move(listen);
    path_ = path;
    return true;
  }

  void run() {
    while (!stopping_) {
      pollfd fds[2] = {{listen_->get(), POLLIN, 0}, {wake_->get(), POLLIN, 0}};
      if (::poll(fds, 2, -1) < 0) {
        if (errno == EINTR) continue;
        return;
      }
      if (stopping_) return;
      if (!(fds[0].revents & POLLIN)) continue;
      auto peer = std::make_shared<Fd>(::accept4(listen_->get(), nullptr, nullptr, SOCK_CLOEXEC));
      if (peer->valid()) serve(peer);
    }
  }

  // One frame from a peer of the same user, handed to the window, its result sent back.
  void serve(const std::shared_ptr<Fd>& peer) {
    if (peerUid(peer->get()) != ::geteuid()) return;
    std::optional<CopyDataFrame> frame = readCopyDataFrame(peer->get(), SteadyClock::now() + kFrameTime);
    if (!frame) return;
    auto item = std::make_shared<Incoming>();
    item->to = handle_;
    item->peer = peer;
    item->frame = std::move(*frame);
    std::future<LResult> result = item->result.get_future();
    incoming().push(item);
    mainLoop().post(deliverIncoming);
    // The peer bounds its own wait; once it gave up, the next peer is served
    // and the main thread drops this one's frame when it comes to it.
    while (result.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready)
      if (stopping_ || senderGaveUp(peer->get())) return;
    writeAllBefore(peer->get(), encodeCopyDataReply(result.get()), SteadyClock::now() + kFrameTime);
  }

  const WindowHandle handle_;
  std::unique_ptr<Fd> listen_, wake_;
  std::string path_;  // the socket's, once it listens
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

CopyDataEndpoint::CopyDataEndpoint(WindowHandle handle) : listener_(std::make_unique<Listener>(handle)) {}

CopyDataEndpoint::~CopyDataEndpoint() = default;

bool CopyDataEndpoint::listening() const { return listener_->listening(); }

}  // namespace platform
