// Round trips through the SOCKS server and the HTTP proxy of Debian's
// packages, each started on 127.0.0.1 with its own settings file and stopped
// (with every process it forked) when the test ends.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "platform/net/net_error.h"
#include "platform/net/tcp_listener.h"
#include "runtime/proxy/proxy_tcp_client.h"
#include "testbed/echo/echo_server.h"

namespace testbed {
namespace {

namespace fs = std::filesystem;
using platform::NetError;
using rt::TProxyTCPClient;
using rt::TSocksParam;

uint16_t freePort() {
  platform::TcpListener probe;
  return probe.port();
}

// A daemon in its own process group, so that stopping it stops its children too.
class Daemon {
 public:
  Daemon(const fs::path& program, std::vector<std::string> arguments, const fs::path& log) {
    pid_ = fork();
    if (pid_ == 0) {
      setpgid(0, 0);
      FILE* out = freopen(log.c_str(), "w", stdout);
      dup2(fileno(out), STDERR_FILENO);
      std::vector<char*> argv{const_cast<char*>(program.c_str())};
      for (auto& argument : arguments) argv.push_back(argument.data());
      argv.push_back(nullptr);
      execv(program.c_str(), argv.data());
      _exit(127);
    }
    setpgid(pid_, pid_);
  }
  ~Daemon() {
    kill(-pid_, SIGTERM);
    for (int i = 0; i < 300; ++i) {
      if (waitpid(pid_, nullptr, WNOHANG) == pid_) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      if (i == 299) {
        kill(-pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
      }
    }
    kill(-pid_, SIGKILL);  // children that outlived their parent
  }

  // Waits (bounded) until the daemon accepts connections on port.
  bool listening(uint16_t port) const {
    for (int i = 0; i < 100; ++i) {
      platform::TcpClient probe;
      try {
        probe.connect("127.0.0.1", port, 100);
        return true;
      } catch (const NetError&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
    }
    return false;
  }

 private:
  pid_t pid_ = -1;
};

class RealProxy : public ::testing::Test {
 protected:
  fs::path folder = fs::temp_directory_path() / ("real_proxy_" + std::to_string(getpid()));
  EchoServer echo;
  uint16_t proxyPort = freePort();

  void SetUp() override { fs::create_directories(folder); }
  void TearDown() override { fs::remove_all(folder); }

  void write(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

  void roundTrip(uint8_t type, const std::string& targetHost) {
    TSocksParam param;
    param.UseSocks = true;
    param.SocksType = type;
    param.SocksPort = proxyPort;
    TProxyTCPClient client(param);
    client.Connect(targetHost, echo.port(), 3000);
    client.Socket().writeAll(std::string("through a real proxy"), 2000);
    char reply[20];
    client.Socket().readExact(reply, sizeof reply, 2000);
    EXPECT_EQ(std::string(reply, sizeof reply), "through a real proxy");
  }
};

TEST_F(RealProxy, SocksServerRelaysSocks4And5) {
  const fs::path danted = "/usr/sbin/danted";
  if (!fs::exists(danted)) GTEST_SKIP() << "danted is not installed (scripts/bootstrap installs dante-server)";
  write(folder / "danted.conf", "logoutput: stderr\n"
                                "internal: 127.0.0.1 port = " + std::to_string(proxyPort) + "\n"
                                "external: 127.0.0.1\n"
                                "clientmethod: none\nsocksmethod: none\n"
                                "user.privileged: root\nuser.unprivileged: nobody\n"
                                "client pass { from: 127.0.0.0/8 to: 0.0.0.0/0 }\n"
                                "socks pass { from: 127.0.0.0/8 to: 0.0.0.0/0 command: connect }\n");
  Daemon daemon(danted, {"-f", (folder / "danted.conf").string(), "-p", (folder / "danted.pid").string(), "-N", "1"},
                folder / "danted.log");
  ASSERT_TRUE(daemon.listening(proxyPort)) << "danted did not start; see its log in " << folder;
  for (auto [type, host] : {std::pair<uint8_t, const char*>{0, "127.0.0.1"}, {2, "127.0.0.1"}, {2, "localhost"}}) {
    SCOPED_TRACE(std::to_string(type) + " " + host);
    roundTrip(type, host);
  }
}

TEST_F(RealProxy, HttpProxyTunnelsAndRefusesWithoutItsLogin) {
  const fs::path tinyproxy = "/usr/bin/tinyproxy";
  if (!fs::exists(tinyproxy)) GTEST_SKIP() << "tinyproxy is not installed (scripts/bootstrap installs it)";
  const std::string common = "Port " + std::to_string(proxyPort) + "\nListen 127.0.0.1\nAllow 127.0.0.1\n"
                             "Timeout 30\nMaxClients 10\nUser nobody\nGroup nogroup\n";
  write(folder / "open.conf", common);
  {
    Daemon daemon(tinyproxy, {"-d", "-c", (folder / "open.conf").string()}, folder / "open.log");
    ASSERT_TRUE(daemon.listening(proxyPort)) << "tinyproxy did not start; see its log in " << folder;
    roundTrip(TSocksParam::HttpConnect, "127.0.0.1");
  }
  proxyPort = freePort();
  write(folder / "login.conf", "Port " + std::to_string(proxyPort) + common.substr(common.find('\n')) +
                                   "BasicAuth trader s3cret\n");
  Daemon daemon(tinyproxy, {"-d", "-c", (folder / "login.conf").string()}, folder / "login.log");
  ASSERT_TRUE(daemon.listening(proxyPort)) << "tinyproxy did not start; see its log in " << folder;
  try {
    roundTrip(TSocksParam::HttpConnect, "127.0.0.1");
    ADD_FAILURE() << "a proxy that demands a login opened the tunnel";
  } catch (const NetError& error) {
    EXPECT_NE(std::string(error.what()).find("407"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace testbed
