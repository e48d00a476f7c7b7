#include "testbed/proxy/daemon.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/net/net_error.h"
#include "platform/net/tcp_client.h"
#include "platform/net/tcp_listener.h"

namespace testbed {

Daemon::Daemon(const std::filesystem::path& program, std::vector<std::string> arguments,
               const std::filesystem::path& log) {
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

Daemon::~Daemon() {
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

bool Daemon::listening(uint16_t port) const {
  for (int i = 0; i < 100; ++i) {
    platform::TcpClient probe;
    try {
      probe.connect("127.0.0.1", port, 100);
      return true;
    } catch (const platform::NetError&) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }
  return false;
}

uint16_t freePort() {
  platform::TcpListener probe;
  return probe.port();
}

}  // namespace testbed
