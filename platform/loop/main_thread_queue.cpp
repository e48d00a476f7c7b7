#include "platform/loop/main_thread_queue.h"

#include <cstdio>
#include <thread>
#include <utility>

namespace platform {
namespace {

constexpr std::chrono::microseconds kSpin{100};

}  // namespace

MainThreadQueue::MainThreadQueue(std::function<void()> onQueued) : onQueued_(std::move(onQueued)) {}

MainThreadQueue::~MainThreadQueue() { close(); }

bool MainThreadQueue::push(std::function<void()>&& work, Waiter* waiter) {
  {
    std::lock_guard lock(mutex_);
    if (waiter && closed_) return false;
    items_.push_back({std::move(work), waiter});
  }
  queued_.notify_all();
  if (onQueued_) onQueued_();
  return true;
}

void MainThreadQueue::post(std::function<void()> work) { push(std::move(work), nullptr); }

bool MainThreadQueue::callAndWait(std::function<void()> work) {
  Waiter waiter;
  if (!push(std::move(work), &waiter)) return false;
  // Yields rather than burns, so a busy main thread keeps its core.
  const auto until = std::chrono::steady_clock::now() + kSpin;
  while (!waiter.finished.load(std::memory_order_acquire) && std::chrono::steady_clock::now() < until)
    std::this_thread::yield();
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [&] { return waiter.finished.load(); });
  // Taken out here, so the error is released on this thread only.
  std::exception_ptr error = std::move(waiter.error);
  const bool ran = waiter.ran;
  lock.unlock();
  if (error) std::rethrow_exception(error);
  return ran;
}

// The waiter may be gone as soon as the lock is let go.
void MainThreadQueue::finish(Waiter& waiter, bool ran) {
  {
    std::lock_guard lock(mutex_);
    waiter.ran = ran;
    waiter.finished = true;
  }
  finished_.notify_all();
}

size_t MainThreadQueue::runQueued() {
  std::vector<Entry> batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(items_);
    items_.swap(spare_);
  }
  for (Entry& entry : batch) {
    if (entry.waiter) {
      try {
        entry.work();
      } catch (...) {
        entry.waiter->error = std::current_exception();
      }
      entry.work = nullptr;  // what the work holds goes before its caller moves on
      finish(*entry.waiter, true);
    } else {
      // Nobody waits for posted work, so a failure can only be reported.
      try {
        entry.work();
      } catch (const std::exception& e) {
        std::fprintf(stderr, "main loop: posted work failed: %s\n", e.what());
      } catch (...) {
        std::fprintf(stderr, "main loop: posted work failed\n");
      }
    }
  }
  const size_t count = batch.size();
  batch.clear();
  {
    // A run nested in this one (work that pumps) may have kept the spare already.
    std::lock_guard lock(mutex_);
    if (spare_.capacity() < batch.capacity()) spare_.swap(batch);
  }
  return count;
}

void MainThreadQueue::close() {
  {
    std::lock_guard lock(mutex_);
    closed_ = true;
    // Waited calls leave the queue, so none runs after its caller was told it did not.
    std::erase_if(items_, [](const Entry& entry) {
      if (entry.waiter) entry.waiter->finished = true;
      return entry.waiter != nullptr;
    });
  }
  finished_.notify_all();
}

bool MainThreadQueue::closed() const {
  std::lock_guard lock(mutex_);
  return closed_;
}

bool MainThreadQueue::waitForWork(std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  return queued_.wait_for(lock, limit, [&] { return !items_.empty(); });
}

}  // namespace platform
