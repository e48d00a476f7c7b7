#include "platform/loop/test_main_loop.h"

#include "platform/core/clock.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace platform {

TestMainLoop::TestMainLoop() : mainThread_(std::this_thread::get_id()) {}

TestMainLoop::~TestMainLoop() { queue_.close(); }

bool TestMainLoop::isMainThread() const { return std::this_thread::get_id() == mainThread_; }

bool TestMainLoop::invokeAndWait(std::function<void()> work) {
  if (isMainThread()) {
    work();
    return true;
  }
  return queue_.callAndWait(std::move(work));
}

void TestMainLoop::post(std::function<void()> work) { queue_.post(std::move(work)); }

TimerId TestMainLoop::startTimer(uint32_t intervalMs, std::function<void()> work) {
  if (!isMainThread()) throw std::logic_error("test loop timers are started on the main thread");
  TimerId id = nextTimer_++;
  timers_.emplace(id, Timer{intervalMs, tickMs(), std::move(work)});
  return id;
}

void TestMainLoop::stopTimer(TimerId id) {
  if (!isMainThread()) throw std::logic_error("test loop timers are stopped on the main thread");
  timers_.erase(id);
}

void TestMainLoop::fireDueTimers() {
  std::vector<TimerId> ids;
  for (const auto& [id, timer] : timers_) ids.push_back(id);
  for (TimerId id : ids) {
    auto it = timers_.find(id);  // an earlier timer may have stopped this one
    if (it == timers_.end()) continue;
    uint32_t now = tickMs();
    if (now - it->second.lastFired < it->second.intervalMs) continue;
    // Like a real timer, one firing however many intervals went by.
    it->second.lastFired = now;
    auto work = it->second.work;  // the work may stop its own timer
    work();
  }
}

void TestMainLoop::processPending() {
  queue_.runQueued();
  fireDueTimers();
}

void TestMainLoop::terminate() {
  terminating_.store(true);
  queue_.close();
}

bool TestMainLoop::pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    processPending();
    if (done()) return true;
    auto now = std::chrono::steady_clock::now();
    if (now >= deadline) return false;
    // Short slices, so a condition that another thread meets without queuing
    // anything is seen soon as well.
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now);
    queue_.waitForWork(std::min(left, std::chrono::milliseconds(5)));
  }
}

}  // namespace platform
