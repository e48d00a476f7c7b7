#include "shell/startup/module_check.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <vector>

#include "platform/core/format.h"
#include "platform/core/paths.h"
#include "platform/core/trim.h"
#include "shell/startup/module_load_check.h"

extern char** environ;

namespace shell {

namespace {

constexpr size_t kMostOutput = 4096;

// Forking is sound only while no other thread can hold a lock the child
// would need: more threads than the caller knows of, and it is not.
bool threadsAtMost(int most) {
  std::error_code error;
  std::filesystem::directory_iterator tasks("/proc/self/task", error), end;
  return !error && std::distance(tasks, end) <= most;
}

// Our signal handlers and blocked signals are not the check's.
void restoreDefaultSignals() {
  for (int signal = 1; signal < NSIG; ++signal) ::signal(signal, SIG_DFL);
  sigset_t none;
  ::sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
}

}  // namespace

// The pipe's read end and the child, closed and reaped whichever way the check ends.
class CheckProcess {
 public:
  CheckProcess(const TModuleCheck& check, const std::string& path)
      : deadline_(std::chrono::steady_clock::now() + check.bound),
        owner_{::getpid(), static_cast<long>(check.bound.count())},
        startError_(start(check, path)) {}
  ~CheckProcess() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (output_ >= 0) ::close(output_);
    if (exited_ >= 0) ::close(exited_);
  }

  // 0, or the error that kept the checker from starting.
  int startError() const { return startError_; }
  std::chrono::steady_clock::time_point deadline() const { return deadline_; }
  bool ended() const { return ended_; }
  // Seen to end only once its bound had run out: whether it ended within it is not known.
  bool endedLate() const { return ended_ && !endedInTime_; }

  // Adds what is left to watch: the end of the process, and its output while open.
  void watch(std::vector<pollfd>& watched) const {
    if (startError_ != 0 || ended_) return;
    watched.push_back({exited_, POLLIN, 0});
    // Once the output is closed, only the end of the process is left to wait for.
    if (outputOpen_) watched.push_back({output_, POLLIN, 0});
  }

  // Takes what a poll of watch()'s descriptors found for this check.
  void take(const std::vector<pollfd>& watched) {
    for (const pollfd& entry : watched) {
      if (entry.revents == 0) continue;
      if (entry.fd == output_ && outputOpen_) readOutput();
      if (entry.fd == exited_ && !ended_) {
        readOutput();  // what is there now; a process the module left behind may keep the pipe open
        ended_ = true;
        endedInTime_ = std::chrono::steady_clock::now() <= deadline_;
      }
    }
  }

  // The wait status of an ended checker.
  int status() {
    if (pid_ > 0) {
      while (::waitpid(pid_, &status_, 0) < 0 && errno == EINTR) {
      }
      pid_ = -1;
    }
    return status_;
  }
  // Ended by its own bound: the load itself outlasted it, however late it was seen.
  bool outlasted() { return ended_ && WIFEXITED(status()) && WEXITSTATUS(status()) == kOutlasted; }

  std::string output() const { return platform::Trim(outputText_); }

 private:
  int start(const TModuleCheck& check, const std::string& path) {
    int out[2];
    if (::pipe2(out, O_CLOEXEC | O_NONBLOCK) != 0) return errno;
    output_ = out[0];
    const bool fork = check.forkWhileThreadsAtMost > 0 && threadsAtMost(check.forkWhileThreadsAtMost);
    const int failed = fork ? startFork(out[1], path) : startProgram(out[1], check.program, path);
    ::close(out[1]);
    if (failed != 0) {
      pid_ = -1;
      return failed;
    }
    // A descriptor that becomes readable when the check ends (the C
    // library's own wrapper is not declared for C++ here).
    exited_ = static_cast<int>(::syscall(SYS_pidfd_open, pid_, 0));
    return exited_ < 0 ? errno : 0;
  }

  int startProgram(int output, const std::string& program, const std::string& path) {
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    // Our signal handlers and blocked signals are not the checker's.
    posix_spawnattr_t attributes;
    ::posix_spawnattr_init(&attributes);
    sigset_t none;
    sigset_t all;
    ::sigemptyset(&none);
    ::sigfillset(&all);
    ::posix_spawnattr_setsigmask(&attributes, &none);
    ::posix_spawnattr_setsigdefault(&attributes, &all);
    ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    std::string programText = program;
    std::string pathText = path;
    std::string parentText = std::to_string(owner_.parent);
    std::string boundText = std::to_string(owner_.boundMs);
    char* argv[] = {programText.data(), pathText.data(), parentText.data(), boundText.data(), nullptr};
    const int failed = ::posix_spawn(&pid_, program.c_str(), &actions, &attributes, argv, environ);
    ::posix_spawnattr_destroy(&attributes);
    ::posix_spawn_file_actions_destroy(&actions);
    return failed;
  }

  // The fork has every library this program links loaded already, where the
  // checker program would link them all anew: most of a check's cost.
  int startFork(int output, const std::string& path) {
    pid_ = ::fork();
    if (pid_ < 0) return errno;
    if (pid_ == 0) {
      restoreDefaultSignals();
      ::dup2(output, STDOUT_FILENO);
      CheckModuleLoadAndEnd(path.c_str(), owner_);
    }
    return 0;
  }

  void readOutput() {
    char buffer[512];
    for (;;) {
      const ssize_t got = ::read(output_, buffer, sizeof buffer);
      if (got > 0) {
        const size_t room = kMostOutput - std::min(kMostOutput, outputText_.size());
        outputText_.append(buffer, std::min(static_cast<size_t>(got), room));
        continue;
      }
      if (got == 0) outputOpen_ = false;
      return;  // closed, or nothing more for now
    }
  }

  const std::chrono::steady_clock::time_point deadline_;
  const TCheckOwner owner_;
  bool ended_ = false;
  int status_ = 0;
  bool endedInTime_ = false;
  pid_t pid_ = -1;
  int output_ = -1;
  int exited_ = -1;
  bool outputOpen_ = true;
  std::string outputText_;
  const int startError_;
};

namespace {

std::string outcome(CheckProcess& process, const TModuleCheck& check, const std::string& path) {
  const std::string fileName = std::filesystem::path(path).filename().string();
  if (const int error = process.startError())
    return platform::Format("模块检查程序[%s]无法运行:%s", check.program, std::string(std::strerror(error)));
  const std::string outlasted =
      platform::Format("%s加载超过%d毫秒仍未完成", fileName, static_cast<int>(check.bound.count()));
  if (!process.ended() || process.endedLate()) return outlasted;
  const int status = process.status();
  if (WIFSIGNALED(status))
    return platform::Format("%s加载时异常终止:%s", fileName, std::string(::sigdescr_np(WTERMSIG(status))));
  switch (WEXITSTATUS(status)) {
    case kModuleLoaded:
      if (process.output().ends_with(kLoadedAnswer)) return "";
      // Ended with 0 before the load returned (a constructor that calls exit).
      return platform::Format("%s加载时退出,退出码0", fileName);
    case kOutlasted: return outlasted;
    case kLoaderRefused: return process.output();
    case kConstructorThrew: return platform::Format("%s加载时发生异常:%s", fileName, process.output());
    case kCrashed: return platform::Format("%s加载时异常终止:%s", fileName, process.output());
    default: return platform::Format("%s加载时退出,退出码%d", fileName, WEXITSTATUS(status));
  }
}

}  // namespace

TModuleCheck DefaultModuleCheck() { return {platform::programFolder() + "ModuleCheck", std::chrono::seconds(30)}; }

std::string CheckModuleLoads(const TModuleCheck& check, const std::string& path) {
  return TModuleChecks(check).Result(path);
}

TModuleChecks::TModuleChecks(TModuleCheck check) : check_(std::move(check)) {}
TModuleChecks::~TModuleChecks() = default;

void TModuleChecks::Start(const std::vector<std::string>& paths) {
  for (const std::string& path : paths)
    if (!waiting_.count(path)) waiting_.emplace(path, std::make_unique<CheckProcess>(check_, path));
}

std::string TModuleChecks::Result(const std::string& path) {
  const bool startedAhead = waiting_.count(path) != 0;
  std::unique_ptr<CheckProcess> process = waitFor(path);
  // The loads before this one outlasted its bound: it runs again with a bound
  // of its own, unless its load was seen to outlast the bound itself.
  if (startedAhead && process->endedLate() && !process->outlasted()) process = waitFor(path);
  return outcome(*process, check_, path);
}

std::unique_ptr<CheckProcess> TModuleChecks::waitFor(const std::string& path) {
  Start({path});
  const auto found = waiting_.find(path);
  CheckProcess& target = *found->second;
  // Every check's end is noted as it comes, so that each is judged by its own bound.
  for (bool last = target.startError() != 0; !last && !target.ended();) {
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(target.deadline() - std::chrono::steady_clock::now());
    last = left.count() <= 0;
    std::vector<pollfd> watched;
    for (const auto& [name, process] : waiting_) process->watch(watched);
    if (::poll(watched.data(), watched.size(), last ? 0 : static_cast<int>(left.count())) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    for (const auto& [name, process] : waiting_) process->take(watched);
  }
  std::unique_ptr<CheckProcess> process = std::move(found->second);
  waiting_.erase(found);
  return process;
}

void TModuleChecks::Drop() { waiting_.clear(); }

void TModuleChecks::Take(TModuleChecks& started) {
  for (auto& [path, process] : started.waiting_) waiting_.try_emplace(path, std::move(process));
  started.waiting_.clear();
}

}  // namespace shell
