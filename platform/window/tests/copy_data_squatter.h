#pragma once
// Another user's program that tries to take a window's socket name first
// (copy_data_squatter.cpp, run as nobody). COPY_DATA_SQUATTER names it.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "platform/window/copy_data.h"

namespace platform::testing {

// A program of another user (nobody) that tries to take a window's socket name
// first, in the abstract namespace and in the folder given, made by it first:
// it answers every caller at once and counts the bytes it gets.
class Squatter {
 public:
  static constexpr uid_t kUid = 65534;

  Squatter(WindowHandle handle, const std::string& folder) {
    int toIt[2], fromIt[2];
    if (::pipe2(toIt, O_CLOEXEC) != 0 || ::pipe2(fromIt, O_CLOEXEC) != 0) return;
    const std::string uid = std::to_string(kUid);
    const std::string reuid = "--reuid=" + uid, regid = "--regid=" + uid, name = copyDataSocketName(handle);
    const char* argv[] = {"setpriv",          reuid.c_str(), regid.c_str(),  "--clear-groups",
                          COPY_DATA_SQUATTER, name.c_str(),  folder.c_str(), nullptr};
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(toIt[0], 0);
      ::dup2(fromIt[1], 1);
      ::dup2(fromIt[1], 2);
      ::execvp(argv[0], const_cast<char**>(argv));
      ::_exit(127);
    }
    ::close(toIt[0]);
    ::close(fromIt[1]);
    input_ = toIt[1];
    output_ = fromIt[0];
    // Up to its first line, or its end when it could not take the name.
    waitForOutput([this] { return text_.find('\n') != std::string::npos; });
  }
  ~Squatter() {
    if (pid_ > 0 && !exitCode_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (input_ >= 0) ::close(input_);
    if (output_ >= 0) ::close(output_);
  }

  bool listening() const { return text_.rfind("listening\n", 0) == 0; }
  // Closes its input and waits (bounded) for its end; its exit code.
  std::optional<int> end() {
    ::close(input_);
    input_ = -1;
    waitForOutput([] { return false; });
    int status = 0;
    if (::waitpid(pid_, &status, 0) == pid_) exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    return exitCode_;
  }
  std::string output() const { return text_; }

 private:
  // Reads its output until done holds or it closed its output, at most 20 s.
  void waitForOutput(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      pollfd one{output_, POLLIN, 0};
      if (::poll(&one, 1, 100) <= 0) continue;
      char buffer[256];
      const ssize_t got = ::read(output_, buffer, sizeof buffer);
      if (got <= 0) return;
      text_.append(buffer, static_cast<size_t>(got));
    }
  }

  pid_t pid_ = -1;
  int input_ = -1, output_ = -1;
  std::string text_;
  std::optional<int> exitCode_;
};

// Only root (as CI runs) may start a program as another user.
#define SKIP_UNLESS_SQUATTING(squatter) \
  if (!(squatter).listening()) GTEST_SKIP() << "no program can run as another user here: " << (squatter).output()

}  // namespace platform::testing
