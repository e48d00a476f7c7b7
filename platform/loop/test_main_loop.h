#pragma once
// A main loop that does nothing by itself: queued work and due timers run only
// when the test pumps it, on the thread that created the loop. Timers follow
// the clock in force, so a test moves them with a ManualClock.
#include "platform/loop/main_loop.h"
#include "platform/loop/main_thread_queue.h"

#include <atomic>
#include <chrono>
#include <map>
#include <thread>

namespace platform {

class TestMainLoop final : public MainLoop {
 public:
  TestMainLoop();
  ~TestMainLoop() override;

  bool isMainThread() const override;
  bool invokeAndWait(std::function<void()> work) override;
  void post(std::function<void()> work) override;
  TimerId startTimer(uint32_t intervalMs, std::function<void()> work) override;
  void stopTimer(TimerId id) override;
  void processPending() override;
  bool terminating() const override { return terminating_.load(); }
  void terminate() override;

  // Pumps until done() holds, waiting for other threads' work in between.
  // The limit is a safety net against a hung test, not a time-out to wait for.
  bool pumpUntil(const std::function<bool()>& done,
                 std::chrono::milliseconds limit = std::chrono::seconds(10));
  // Waits until another thread queued work (bounded, as pumpUntil).
  bool waitForQueuedWork(std::chrono::milliseconds limit) { return queue_.waitForWork(limit); }
  size_t activeTimers() const { return timers_.size(); }

 private:
  struct Timer {
    uint32_t intervalMs;
    uint32_t lastFired;
    std::function<void()> work;
  };
  void fireDueTimers();

  const std::thread::id mainThread_;
  MainThreadQueue queue_;
  std::atomic<bool> terminating_{false};
  std::map<TimerId, Timer> timers_;  // main thread only
  TimerId nextTimer_ = 1;
};

}  // namespace platform
