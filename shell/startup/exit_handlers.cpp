#include "shell/startup/exit_handlers.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <thread>

#include "platform/core/format.h"
#include "shell/core/process_exit.h"

namespace shell {

namespace {

constexpr int kEndSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
// How long a crashing thread waits for the log; a crash inside the log's own
// work never lets it finish.
constexpr int kMostFatalWaitMs = 6000;

int requests[2] = {-1, -1};  // handler to writer thread: the signal's number
int written[2] = {-1, -1};   // writer thread to a crashing thread: the log is out
std::atomic<pid_t> writerThread{0};
// An uncaught exception already said why before its abort raises SIGABRT.
std::atomic<bool> reasonGiven{false};

bool isFatal(int signal) {
  for (int fatal : kFatalSignals)
    if (fatal == signal) return true;
  return false;
}

std::string signalName(int signal) { return std::string("SIG") + ::sigabbrev_np(signal); }

void writeOut(int signal) {
  if (!isFatal(signal)) {
    FlushExitLog(platform::Format("程序收到%s信号,退出", signalName(signal)));
    // The end the signal would have made, for whoever waits on this process.
    ::signal(signal, SIG_DFL);
    ::raise(signal);
    return;
  }
  if (reasonGiven.exchange(true)) {
    FlushExitLog();
  } else {
    FlushExitLog(platform::Format("程序异常终止:%s", signalName(signal)));
  }
  const char done = 1;
  (void)!::write(written[1], &done, 1);
}

void writerLoop() {
  writerThread.store(::gettid());
  for (;;) {
    unsigned char signal = 0;
    const ssize_t got = ::read(requests[0], &signal, 1);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return;
    writeOut(signal);
  }
}

// Async-signal-safe only: a write to the pipe, then for a fatal signal a
// bounded wait for the writer thread.
void onSignal(int signal) {
  const int savedErrno = errno;
  const bool fatal = isFatal(signal);
  const unsigned char number = static_cast<unsigned char>(signal);
  // A crash of the writer thread itself cannot wait for it; any other signal
  // it receives it reads once this handler returns.
  const bool canWait = !fatal || ::gettid() != writerThread.load();
  const bool handedOver = canWait && ::write(requests[1], &number, 1) == 1;
  if (fatal) {
    if (handedOver) {
      pollfd done{written[0], POLLIN, 0};
      char answer;
      if (::poll(&done, 1, kMostFatalWaitMs) > 0) (void)!::read(written[0], &answer, 1);
    }
    // Raised again with the default action, it ends the process when this
    // handler returns, as it would have without us.
    ::signal(signal, SIG_DFL);
    ::raise(signal);
  }
  errno = savedErrno;
}

[[noreturn]] void onTerminate() {
  std::string line = "程序异常终止(std::terminate)";
  if (std::exception_ptr current = std::current_exception()) {
    line = "程序因未处理的异常终止";
    try {
      std::rethrow_exception(current);
    } catch (const std::exception& error) {
      line += std::string(":") + error.what();
    } catch (...) {
    }
  }
  reasonGiven.store(true);
  FlushExitLog(line);
  std::abort();
}

// Room to run the handler when the main thread has run out of stack.
void useAlternateStack() {
  static char stack[64 * 1024];
  stack_t alternate{};
  alternate.ss_sp = stack;
  alternate.ss_size = sizeof stack;
  ::sigaltstack(&alternate, nullptr);
}

}  // namespace

void InstallExitHandlers() {
  static const bool installed = [] {
    if (::pipe2(requests, O_CLOEXEC) != 0 || ::pipe2(written, O_CLOEXEC) != 0) return false;
    std::thread(writerLoop).detach();
    std::set_terminate(onTerminate);
    useAlternateStack();
    struct sigaction action{};
    action.sa_handler = onSignal;
    action.sa_flags = SA_ONSTACK;
    ::sigemptyset(&action.sa_mask);
    for (int signal : kEndSignals) ::sigaction(signal, &action, nullptr);
    for (int signal : kFatalSignals) ::sigaction(signal, &action, nullptr);
    return true;
  }();
  (void)installed;
}

}  // namespace shell
