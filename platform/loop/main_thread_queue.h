#pragma once
// Work waiting for the main thread: posted calls and calls whose callers wait.
// Both loop implementations keep their queued work here; they differ only in
// who runs it and when.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>

namespace platform {

class MainThreadQueue {
 public:
  // Called after work was queued (from the queuing thread), so a loop can wake.
  explicit MainThreadQueue(std::function<void()> onQueued = {});
  // Releases every caller still waiting.
  ~MainThreadQueue();
  MainThreadQueue(const MainThreadQueue&) = delete;
  MainThreadQueue& operator=(const MainThreadQueue&) = delete;

  void post(std::function<void()> work);
  // Blocks until the work ran (true; its exception is rethrown here) or the
  // queue was closed before it ran (false). Looks for a short while before it
  // sleeps: short work on a free main thread is done sooner than a sleeping
  // thread wakes, which sets the pace of a dispatch thread's packets.
  bool callAndWait(std::function<void()> work);

  // Runs what is queued at the moment of the call; work queued meanwhile waits
  // for the next round. Returns how many items ran.
  size_t runQueued();

  // From now on waiting calls are refused and those already waiting answer false.
  void close();
  bool closed() const;

  // Waits (real time, bounded) until something is queued. True when there is work.
  bool waitForWork(std::chrono::milliseconds limit);

 private:
  struct Item {
    std::function<void()> work;
    bool waited = false;
    // Ran, or dropped because the queue closed. Set under the lock; atomic so a
    // waiter may look before it sleeps.
    std::atomic<bool> finished{false};
    bool ran = false;
    std::exception_ptr error;
  };

  bool push(const std::shared_ptr<Item>& item);
  void finish(const std::shared_ptr<Item>& item, bool ran);

  std::function<void()> onQueued_;
  mutable std::mutex mutex_;
  std::condition_variable queued_;
  std::condition_variable finished_;
  std::deque<std::shared_ptr<Item>> items_;
  bool closed_ = false;
};

}  // namespace platform
