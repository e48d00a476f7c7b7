/*
 * Runs Execute on a std::thread and stops it by consent: Terminate sets a flag and calls
 * TerminatedSet, and the thread ends once Execute returns.
 */
#include "runtime/core/thread.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <exception>
#include <future>
#include <string>

#include "platform/core/debug_output.h"

namespace rt {

TThread::~TThread() {
  if (thread_.joinable()) {
    Terminate();
    thread_.join();
  }
}

void TThread::Start() {
  std::promise<void> started;
  std::future<void> idKnown = started.get_future();
  thread_ = std::thread([this, &started] {
    threadId_.store(static_cast<uint32_t>(::syscall(SYS_gettid)), std::memory_order_release);
    started.set_value();
    try {
      Execute();
    } catch (const std::exception& e) {
      // An error must not take the process down with it; say where it went.
      platform::debugOutput("SYS thread " + std::to_string(ThreadID()) + " stopped: " + e.what());
    }
  });
  // Also keeps started alive until the new thread, which holds it by reference, has set it.
  idKnown.wait();
}

void TThread::Terminate() {
  // The flag goes first: a thread woken before it was set would go back to waiting.
  terminated_.store(true, std::memory_order_release);
  TerminatedSet();
}

void TThread::WaitFor() {
  // A thread cannot join itself, so a call from within Execute returns at once.
  if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

}  // namespace rt
