#pragma once
// A group's service against the loopback market server, with a manual clock
// and the deterministic main loop: the test thread is the main thread.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/clock.h"
#include "platform/loop/test_main_loop.h"
#include "runtime/contract/interface_module.h"
#include "runtime/contract/receiver_interfaces.h"
#include "runtime/core/packet_pool.h"
#include "runtime/network/proxy_connector.h"
#include "runtime/network/tcp_service.h"
#include "testbed/market/market_server.h"
#include "testbed/market/test_service_module.h"

namespace rt::testing {

// A listener whose backlog is kept full, so further connects hang.
class HangingHost {
 public:
  HangingHost() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 0);
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    for (int i = 0; i < 3; ++i) {
      int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
      ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
      fillers_.push_back(fd);
    }
  }
  ~HangingHost() {
    for (int fd : fillers_) ::close(fd);
    ::close(listener_);
  }
  int port() const { return port_; }

 private:
  int listener_ = -1;
  int port_ = 0;
  std::vector<int> fillers_;
};

struct Delivery {
  uint16_t protocol;
  std::string body;
  bool onMainThread;
};

// A plain receiver that records what it gets, reading the body as a stream.
class RecordingReceiver : public Implements<TInterfaceModule, ITCP_RecvNotify> {
 public:
  void RecvPacket(TSocketPacket* packet) override {
    std::string body(static_cast<std::size_t>(packet->GetBodySize()), '\0');
    body.resize(static_cast<std::size_t>(packet->Read(body.data(), static_cast<int32_t>(body.size()))));
    deliveries.push_back({packet->GetProtocol(), body, platform::mainLoop().isMainThread()});
    if (onPacket) onPacket(packet);
  }
  std::vector<Delivery> deliveries;  // main thread only
  std::function<void(TSocketPacket*)> onPacket;
};

class ServiceTest : public ::testing::Test {
 protected:
  static constexpr uint16_t kQuery = 0x0101;

  ServiceTest() {
    item_.ID = 3;
    item_.Kind = "Trade";
    item_.Name = "交易服务器";
    item_.ShowTray = true;
    item_.TryLoginTime = 3;
    item_.AutoConnectTime = 3000;
    item_.ConnectTimeOut = 3000;
    item_.ReadTimeOut = 3000;
    item_.RecvMultiPacketTimeOut = 5000;
    item_.KeepOnLine = 5000;
    module_.setLoginBody("login");
  }

  void addHost(int port, const std::string& way = "") {
    THostItem host;
    host.IP = "127.0.0.1";
    host.Port = port;
    host.WAY = way;
    host.ConnectTimeOut = 3000;
    item_.Hosts.push_back(host);
    item_.HostCount = static_cast<int32_t>(item_.Hosts.size());
  }

  TcpServiceEnvironment environment() {
    TcpServiceEnvironment env;
    env.connector = proxyConnector("/nonexistent/Proxy.ini");  // direct connections
    env.postToMainWindow = [this](uint32_t message, intptr_t w, intptr_t l) {
      std::lock_guard lock(m_);
      posts_.push_back({message, w, l});
      posted_.notify_all();
    };
    env.showStatusError = [this](const std::string& text) {
      std::lock_guard lock(m_);
      statusTexts_.push_back(text);
    };
    env.logError = [this](const std::string& text) {
      std::lock_guard lock(m_);
      logs_.push_back(text);
    };
    env.defaultWay = [this] {
      std::lock_guard lock(m_);
      return defaultWay_;
    };
    return env;
  }

  // The service with the test's module; links connect through `connector`
  // when one is given, else directly.
  TTCPService& start(Connector connector = {}) {
    auto env = environment();
    if (connector) env.connector = std::move(connector);
    service_ = std::make_unique<TTCPService>(nullptr, pool_, item_, env);
    service_->AddServiceModule(module_.object());
    return *service_;
  }

  // One live host on the market server, connected.
  TTCPService& connected() {
    addHost(server_.port());
    start();
    EXPECT_TRUE(service_->Connect(true));
    EXPECT_TRUE(server_.waitReceived(1));  // the login
    return *service_;
  }

  TSocketPacket* packet(uint16_t protocol, const std::string& body) {
    TSocketPacket* p = pool_.GetPacket(0);
    p->SetProtocol(protocol);
    p->Write(body.data(), static_cast<int32_t>(body.size()));
    return p;
  }

  bool pumpUntil(const std::function<bool()>& done) { return loop_.pumpUntil(done); }

  // Moves the clock on until the state was told `count` times; the service
  // thread may start its pause or race after any one move.
  bool advanceUntilState(uint8_t state, int count, uint32_t stepMs = 3050) {
    for (int i = 0; i < 300; ++i) {
      if (module_.waitState(state, count, std::chrono::milliseconds(30))) return true;
      clock_.advance(stepMs);
    }
    return false;
  }

  std::vector<std::string> logs() {
    std::lock_guard lock(m_);
    return logs_;
  }

  struct Post {
    uint32_t message;
    intptr_t wParam, lParam;
  };

  // Waits (bounded) for a message the service posts from its own thread.
  bool waitPost(uint32_t message, intptr_t wParam, intptr_t lParam) {
    std::unique_lock lock(m_);
    return posted_.wait_for(lock, std::chrono::seconds(10), [&] {
      for (const Post& post : posts_)
        if (post.message == message && post.wParam == wParam && post.lParam == lParam) return true;
      return false;
    });
  }

  platform::ManualClock clock_{1000};
  platform::ScopedClock scopedClock_{clock_};
  platform::TestMainLoop loop_;
  platform::ScopedMainLoop scopedLoop_{loop_};
  TPacketPool pool_;
  testbed::MarketServer server_;
  testbed::TestServiceModule module_;
  TServerItem item_;
  std::mutex m_;
  std::condition_variable posted_;
  std::vector<Post> posts_;
  std::vector<std::string> statusTexts_;
  std::vector<std::string> logs_;
  std::string defaultWay_;
  std::unique_ptr<TTCPService> service_;
};

}  // namespace rt::testing
