// Copy-data to a window of this process and, over its local socket, to a
// window of another process: the bytes arrive as counted, the result comes
// back, and a peer that hangs or has gone never hangs the sender.
#include "platform/window/copy_data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstring>
#include <functional>
#include <mutex>
#include <optional>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/tests/problems_seen.h"
#include "platform/window/tests/copy_data_squatter.h"
#include "platform/window/tests/socket_folders.h"
#include "platform/loop/test_main_loop.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

struct Seen {
  WindowHandle from = 0;
  uint64_t dwData = 0;
  std::string data;
};

class CopyDataWindow : public MessageReceiver {
 public:
  LResult handleMessage(uint32_t msg, WParam wParam, LParam lParam) override {
    if (msg != WM_COPYDATA) return 0;
    const auto* copy = reinterpret_cast<const CopyDataStruct*>(lParam);
    seen.push_back({static_cast<WindowHandle>(wParam), copy->dwData,
                    std::string(static_cast<const char*>(copy->lpData), copy->cbData)});
    return static_cast<LResult>(copy->cbData) + 1000;
  }
  std::vector<Seen> seen;
};

// Where a window's socket lies: the runtime folder comes first, and each test has its own.
sockaddr_un addressOf(WindowHandle handle, socklen_t& length) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string path = std::string(std::getenv("XDG_RUNTIME_DIR")) + "/" + copyDataSocketName(handle);
  std::memcpy(address.sun_path, path.data(), path.size());
  length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() + 1);
  return address;
}

std::string frame(uint64_t dwData, uint64_t from, uint32_t count, std::string_view data) {
  std::string bytes(20, '\0');
  for (int i = 0; i < 8; ++i) bytes[i] = static_cast<char>(dwData >> (8 * i));
  for (int i = 0; i < 8; ++i) bytes[8 + i] = static_cast<char>(from >> (8 * i));
  for (int i = 0; i < 4; ++i) bytes[16 + i] = static_cast<char>(count >> (8 * i));
  return bytes.append(data);
}

// A window of "another process": a socket under a handle no window of ours has.
// Its process number is above any the kernel gives out, yet ours alone, so
// test programs running side by side never reach each other's.
class ForeignWindow {
 public:
  static inline const WindowHandle kHandle = (WindowHandle{0x400000u | static_cast<uint32_t>(::getpid())} << 32) + 5;

  // answer runs with the frame received and gives the reply; nothing: never answer.
  explicit ForeignWindow(std::function<std::optional<int64_t>(const std::string& frame)> answer)
      : answer_(std::move(answer)) {
    fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    socklen_t length;
    sockaddr_un address = addressOf(kHandle, length);
    EXPECT_EQ(::bind(fd_, reinterpret_cast<sockaddr*>(&address), length), 0);
    EXPECT_EQ(::listen(fd_, 4), 0);
    thread_ = std::thread([this] { serve(); });
  }
  ~ForeignWindow() {
    ::shutdown(fd_, SHUT_RDWR);
    thread_.join();
    ::close(fd_);
  }
  std::string received() {
    std::lock_guard lock(m_);
    return received_;
  }

 private:
  void serve() {
    const int peer = ::accept(fd_, nullptr, nullptr);
    if (peer < 0) return;
    char buffer[4096];
    const ssize_t got = ::recv(peer, buffer, sizeof buffer, 0);
    {
      std::lock_guard lock(m_);
      received_.assign(buffer, got > 0 ? static_cast<size_t>(got) : 0);
    }
    if (auto reply = answer_(received())) {
      char bytes[8];
      for (int i = 0; i < 8; ++i) bytes[i] = static_cast<char>(static_cast<uint64_t>(*reply) >> (8 * i));
      ::send(peer, bytes, 8, MSG_NOSIGNAL);
    } else {
      char rest;
      ::recv(peer, &rest, 1, 0);  // holds the line until the sender gives up
    }
    ::close(peer);
  }

  int fd_;
  std::function<std::optional<int64_t>(const std::string&)> answer_;
  std::mutex m_;
  std::string received_;
  std::thread thread_;
};

class CopyDataTest : public ::testing::Test {
 protected:
  testing::TestRuntimeFolder runtime;
  TestMainLoop loop;
  ScopedMainLoop useLoop{loop};
};

TEST_F(CopyDataTest, AWindowOfThisProcessGetsExactlyTheCountedBytesAtOnce) {
  CopyDataWindow window;
  const std::string unterminated("<Trader>\0tail", 13);
  EXPECT_EQ(sendCopyData(window.handle(), 77, 0x4F000012, unterminated, 1s), 1013);
  ASSERT_EQ(window.seen.size(), 1u);
  EXPECT_EQ(window.seen[0].from, 77u);
  EXPECT_EQ(window.seen[0].dwData, 0x4F000012u);
  EXPECT_EQ(window.seen[0].data, unterminated);
  EXPECT_EQ(sendCopyData(0, 77, 1, "x", 1s), 0) << "no window";
}

TEST_F(CopyDataTest, AnotherProcesssWindowGetsTheFrameAndItsReplyComesBack) {
  ForeignWindow peer([](const std::string&) { return 42; });
  EXPECT_EQ(sendCopyData(ForeignWindow::kHandle, 9, 1911, "abc", 2s), 42);
  EXPECT_EQ(peer.received(), frame(1911, 9, 3, "abc"));
}

TEST_F(CopyDataTest, APeerThatNeverAnswersOrIsGoneGivesZeroInBoundedTime) {
  {
    ForeignWindow silent([](const std::string&) { return std::nullopt; });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(sendCopyData(ForeignWindow::kHandle, 9, 1, "hello", 150ms), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
  }
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(sendCopyData(ForeignWindow::kHandle, 9, 1, "hello", 2s), 0) << "nobody listens";
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
}

// A listener that stopped taking callers, its queue full: the send still
// returns within its time limit, connecting included.
TEST_F(CopyDataTest, ASendToAListenerThatStoppedTakingCallersEndsWithinItsLimit) {
  const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  socklen_t length;
  const sockaddr_un address = addressOf(ForeignWindow::kHandle, length);
  ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), length), 0);
  ASSERT_EQ(::listen(listener, 0), 0);
  std::vector<int> waiting;  // callers it never took, up to a full queue
  for (int i = 0; i < 4; ++i) {
    const int caller = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (::connect(caller, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
      ::close(caller);
      break;
    }
    waiting.push_back(caller);
  }
  const auto start = std::chrono::steady_clock::now();
  auto sent = std::async(std::launch::async, [] { return sendCopyData(ForeignWindow::kHandle, 9, 1, "x", 300ms); });
  const bool ended = sent.wait_for(3s) == std::future_status::ready;
  ::close(listener);  // lets a send that never ended go
  EXPECT_TRUE(ended) << "the send outlasted its limit";
  EXPECT_EQ(sent.get(), 0);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
  for (int caller : waiting) ::close(caller);
}

// What a peer process sends to our window's socket, written by hand.
class EndpointTest : public CopyDataTest {
 protected:
  // The reply, or nothing when the endpoint closed without one.
  std::optional<int64_t> sendRaw(const std::string& bytes) {
    auto reply = std::async(std::launch::async, [this, bytes]() -> std::optional<int64_t> {
      const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
      socklen_t length;
      sockaddr_un address = addressOf(window.handle(), length);
      std::optional<int64_t> result;
      char answer[8];
      if (::connect(fd, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
          ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size())) {
        ::shutdown(fd, SHUT_WR);
        if (::recv(fd, answer, 8, MSG_WAITALL) == 8) {
          uint64_t value = 0;
          for (int i = 0; i < 8; ++i) value |= static_cast<uint64_t>(static_cast<unsigned char>(answer[i])) << (8 * i);
          result = static_cast<int64_t>(value);
        }
      }
      ::close(fd);
      return result;
    });
    EXPECT_TRUE(loop.pumpUntil([&] { return reply.wait_for(0s) == std::future_status::ready; }));
    return reply.get();
  }

  CopyDataWindow window;
  CopyDataEndpoint endpoint{window.handle()};
};

TEST_F(EndpointTest, HandsAWholeFrameToTheWindowOnTheMainThreadAndAnswers) {
  ASSERT_TRUE(endpoint.listening());
  EXPECT_EQ(sendRaw(frame(0x4F000012, 31, 4, "<a/>")), 1004);
  ASSERT_EQ(window.seen.size(), 1u);
  EXPECT_EQ(window.seen[0].from, 31u);
  EXPECT_EQ(window.seen[0].data, "<a/>");
}

TEST_F(EndpointTest, RefusesShortAndOversizedFramesWithoutTellingTheWindow) {
  EXPECT_EQ(sendRaw(frame(1, 2, 10, "short")), std::nullopt);
  EXPECT_EQ(sendRaw(frame(1, 2, kMaxCopyDataBytes + 1, "")), std::nullopt);
  EXPECT_EQ(sendRaw(std::string(7, '\0')), std::nullopt);
  EXPECT_TRUE(window.seen.empty());
  EXPECT_EQ(sendRaw(frame(1, 2, 0, "")), 1000) << "still serving";
}

// The main thread is busy while senders give up on their commands: none of
// them is carried out once it is free; the next command is.
TEST_F(EndpointTest, ACommandWhoseSenderGaveUpIsNeverCarriedOut) {
  ASSERT_TRUE(endpoint.listening());
  for (int i = 0; i < 3; ++i) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    socklen_t length;
    const sockaddr_un address = addressOf(window.handle(), length);
    ASSERT_EQ(::connect(fd, reinterpret_cast<const sockaddr*>(&address), length), 0);
    const std::string bytes = frame(0x4F000012, 31, 4, "<a/>");
    ASSERT_EQ(::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
    std::this_thread::sleep_for(50ms);  // no answer comes: the sender gives up
    ::close(fd);
  }
  loop.pumpUntil([] { return false; }, 300ms);
  EXPECT_TRUE(window.seen.empty()) << window.seen.size() << " abandoned commands carried out";
  EXPECT_EQ(sendRaw(frame(0x4F000012, 31, 4, "<b/>")), 1004);
  ASSERT_EQ(window.seen.size(), 1u);
  EXPECT_EQ(window.seen[0].data, "<b/>");
}

TEST_F(EndpointTest, TwoProgramsThatSendToEachOtherAtOnceDoNotWaitForEachOther) {
  // The peer, while our send to it waits, sends to our window first and only
  // then answers: the waiting main thread hands the peer's data over meanwhile.
  ForeignWindow peer([this](const std::string&) -> std::optional<int64_t> {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    socklen_t length;
    sockaddr_un address = addressOf(window.handle(), length);
    char answer[8] = {};
    const std::string bytes = frame(5, ForeignWindow::kHandle, 2, "hi");
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), length) == 0) {
      ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      ::recv(fd, answer, 8, MSG_WAITALL);
    }
    ::close(fd);
    return answer[0] == static_cast<char>(1002 & 0xFF) ? 7 : -1;
  });
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(sendCopyData(ForeignWindow::kHandle, window.handle(), 1, "x", 3s), 7);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
  ASSERT_EQ(window.seen.size(), 1u);
  EXPECT_EQ(window.seen[0].data, "hi");
}

class SquatterTest : public ::testing::Test {
 protected:
  testing::SharedMachine machine;
  TestMainLoop loop;
  ScopedMainLoop useLoop{loop};
  testing::ProblemsSeen problems;
};

// Another user took the name, where a sender would find it without the
// folders: the sender never goes there, and gives that user nothing.
TEST_F(SquatterTest, ASenderNeverReachesAnotherUsersListener) {
  const WindowHandle foreign = ForeignWindow::kHandle + 1;
  testing::Squatter squatter(foreign, machine.ownSharedFolder());
  SKIP_UNLESS_SQUATTING(squatter);
  EXPECT_EQ(sendCopyData(foreign, 9, 0x4F000012, "<Trader><Order action=\"Release\"/></Trader>", 2s), 0);
  EXPECT_EQ(squatter.end(), 0);
  EXPECT_EQ(squatter.output(), "listening\nreceived 0 bytes\n");
}

// Another user took the window's name and its first folder before the window
// was made: the window listens all the same, where nobody else can go.
TEST_F(SquatterTest, AnotherUserCanNeitherTakeNorBlockAWindowsName) {
  CopyDataWindow window;
  testing::Squatter squatter(window.handle(), machine.ownSharedFolder());
  SKIP_UNLESS_SQUATTING(squatter);
  CopyDataEndpoint endpoint(window.handle());
  ASSERT_TRUE(endpoint.listening()) << problems.all();
  EXPECT_TRUE(std::filesystem::is_socket(machine.homeFolder() / copyDataSocketName(window.handle())));
  EXPECT_EQ(std::filesystem::status(machine.homeFolder()).permissions(), std::filesystem::perms::owner_all);
  EXPECT_EQ(copyDataWindows(), std::vector<WindowHandle>{window.handle()});
  EXPECT_EQ(squatter.end(), 0);
  EXPECT_EQ(squatter.output(), "listening\nreceived 0 bytes\n");
}

}  // namespace
}  // namespace platform
