#pragma once
// Client run as a user starts it, from a program folder of the test's own,
// on the offscreen platform; its output goes to "client-output.txt" there.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/gbk.h"
#include "platform/core/tests/temp_folder.h"
#include "testbed/program_folder/program_folder.h"

namespace testbed::testing {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A Client process of the test's own; killed by its id if still running at the end.
class ClientProcess {
 public:
  // libraryPath: where the shared libraries are (the program folder holds Client only).
  // password: handed over through the pipe that CLIENT_PASSWORD_FD names, as
  // scripts/run does, never on the command line. environment: "NAME=value" more.
  ClientProcess(const fs::path& folder, const std::vector<std::string>& arguments, const std::string& libraryPath,
                const std::optional<std::string>& password = std::nullopt,
                const std::vector<std::string>& environment = {})
      : folder_(folder) {
    const std::string program = (folder / "Client").string();
    const std::string output = (folder / "client-output.txt").string();
    std::vector<std::string> texts{program};
    texts.insert(texts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& text : texts) argv.push_back(text.data());
    argv.push_back(nullptr);
    std::vector<std::string> variables = environment;
    int passwordPipe[2] = {-1, -1};
    if (password && ::pipe2(passwordPipe, O_CLOEXEC) == 0) {
      (void)!::write(passwordPipe[1], password->data(), password->size());
      ::close(passwordPipe[1]);
      variables.push_back("CLIENT_PASSWORD_FD=" + std::to_string(passwordPipe[0]));
    }
    pid_ = ::fork();
    if (pid_ == 0) {
      const int fd = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      ::dup2(fd, 1);
      ::dup2(fd, 2);
      if (passwordPipe[0] >= 0) ::fcntl(passwordPipe[0], F_SETFD, 0);  // Client inherits it
      ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
      ::setenv("LD_LIBRARY_PATH", libraryPath.c_str(), 1);
      for (std::string& variable : variables) ::putenv(variable.data());
      ::execv(program.c_str(), argv.data());
      ::_exit(127);
    }
    if (passwordPipe[0] >= 0) ::close(passwordPipe[0]);
  }
  ~ClientProcess() {
    if (running()) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }

  // The exit code once it ended within the bound; nothing while it runs.
  std::optional<int> waitExit(std::chrono::milliseconds bound) {
    const auto deadline = Clock::now() + bound;
    do {
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (Clock::now() < deadline);
    return std::nullopt;
  }
  // Asks it to end (SIGTERM, as the end of a session does) and waits, bounded, for its exit code.
  std::optional<int> terminate(std::chrono::milliseconds bound) {
    if (pid_ > 0) ::kill(pid_, SIGTERM);
    return waitExit(bound);
  }
  bool running() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }
  std::string output() const { return platform::testing::readBytes(folder_ / "client-output.txt"); }

 private:
  fs::path folder_;
  pid_t pid_ = -1;
};

// Waits, bounded, until done holds: Client writes from threads of its own.
inline bool eventually(const std::function<bool()>& done, std::chrono::milliseconds bound) {
  const auto deadline = Clock::now() + bound;
  while (!done()) {
    if (Clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

// A program folder of the test's own laid out from the build's programs folder
// `bin` (the shared libraries stay there: the process's LD_LIBRARY_PATH names
// it), with the system module and the files every start needs; the test adds
// its plug-ins and Network.xml.
class ProgramFolder {
 public:
  explicit ProgramFolder(const char* bin) {
    layOutClientFolder(bin, folder_.path(), {.libraries = Libraries::InBuild});
    write("Config.ini", platform::toGbk("[System]\r\nAppTitle=交易客户端测试\r\n"));
    write("Modules/Modules.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Modules/>\n");
  }

  void copy(const char* from, const std::string& to) {
    fs::create_directories((folder_ / to).parent_path());
    fs::copy_file(from, folder_ / to, fs::copy_options::overwrite_existing);
  }
  void write(const std::string& name, const std::string& bytes) {
    fs::create_directories((folder_ / name).parent_path());
    platform::testing::writeBytes(folder_ / name, bytes);
  }
  // Network.xml with the one trade server group on the port of 127.0.0.1.
  void writeTradeServer(int port, bool showTray) {
    write("Network.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Network>\n"
                         "  <Server Kind=\"Trade\" Name=\"交易服务器\" ShowTray=\"" +
                             std::string(showTray ? "True" : "False") +
                             "\" KeepOnLine=\"5000\" ConnectTimeOut=\"3000\">\n"
                             "    <Host IP=\"127.0.0.1\" Port=\"" +
                             std::to_string(port) + "\"/>\n  </Server>\n</Network>\n");
  }
  // Every day log of the host, as text.
  std::string dayLog() const {
    std::string all;
    std::error_code missing;
    for (const auto& entry : fs::directory_iterator(folder_ / "Logs", missing))
      all += platform::fromGbk(platform::testing::readBytes(entry.path()));
    return all;
  }
  fs::path operator/(std::string_view name) const { return folder_ / name; }
  const fs::path& path() const { return folder_.path(); }

 private:
  platform::testing::TempFolder folder_;
};

}  // namespace testbed::testing
