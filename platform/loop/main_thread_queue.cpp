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

bool MainThreadQueue::push(const std::shared_ptr<Item>& item) {
  {
    std::lock_guard lock(mutex_);
    if (item->waited && closed_) return false;
    items_.push_back(item);
  }
  queued_.notify_all();
  if (onQueued_) onQueued_();
  return true;
}

void MainThreadQueue::post(std::function<void()> work) {
  auto item = std::make_shared<Item>();
  item->work = std::move(work);
  push(item);
}

bool MainThreadQueue::callAndWait(std::function<void()> work) {
  auto item = std::make_shared<Item>();
  item->work = std::move(work);
  item->waited = true;
  if (!push(item)) return false;
  // Yields rather than burns, so a busy main thread keeps its core.
  const auto until = std::chrono::steady_clock::now() + kSpin;
  while (!item->finished.load(std::memory_order_acquire) && std::chrono::steady_clock::now() < until)
    std::this_thread::yield();
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [&] { return item->finished.load(); });
  // Taken out here, so the error is released on this thread only.
  std::exception_ptr error = std::move(item->error);
  const bool ran = item->ran;
  lock.unlock();
  if (error) std::rethrow_exception(error);
  return ran;
}

void MainThreadQueue::finish(const std::shared_ptr<Item>& item, bool ran) {
  {
    std::lock_guard lock(mutex_);
    item->ran = ran;
    item->finished = true;
  }
  finished_.notify_all();
}

size_t MainThreadQueue::runQueued() {
  std::deque<std::shared_ptr<Item>> batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(items_);
  }
  size_t count = 0;
  for (auto& item : batch) {
    if (item->waited) {
      try {
        item->work();
      } catch (...) {
        item->error = std::current_exception();
      }
      finish(item, true);
    } else {
      // Nobody waits for posted work, so a failure can only be reported.
      try {
        item->work();
      } catch (const std::exception& e) {
        std::fprintf(stderr, "main loop: posted work failed: %s\n", e.what());
      } catch (...) {
        std::fprintf(stderr, "main loop: posted work failed\n");
      }
    }
    ++count;
  }
  return count;
}

void MainThreadQueue::close() {
  {
    std::lock_guard lock(mutex_);
    closed_ = true;
    // Waited calls leave the queue, so none runs after its caller was told it did not.
    std::erase_if(items_, [](const std::shared_ptr<Item>& item) {
      if (item->waited) item->finished = true;
      return item->waited;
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
