#pragma once
// Work waiting for the main thread: posted calls and calls whose callers wait.
// Both loop implementations keep their queued work here; they differ only in
// who runs it and when. Once the queue has grown to its usual size, queuing
// small work (it fits in the std::function itself) allocates nothing.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <vector>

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
  // thread wakes, which sets the pace of a dispatch thread's batches.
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
  // A waited call's outcome. It lives on the caller's stack, which stays until
  // `finished` is set under the lock; atomic so the caller may look before it sleeps.
  struct Waiter {
    std::atomic<bool> finished{false};
    bool ran = false;
    std::exception_ptr error;
  };
  struct Entry {
    std::function<void()> work;
    Waiter* waiter = nullptr;  // null for posted work
  };

  bool push(std::function<void()>&& work, Waiter* waiter);
  void finish(Waiter& waiter, bool ran);

  std::function<void()> onQueued_;
  mutable std::mutex mutex_;
  std::condition_variable queued_;
  std::condition_variable finished_;
  std::vector<Entry> items_;
  // The storage of the last run, kept for the next one: the two take turns.
  std::vector<Entry> spare_;
  bool closed_ = false;
};

}  // namespace platform
