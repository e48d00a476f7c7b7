/*
 * A flag under a mutex; waiters test it as their condition, so a set() made before wait() still
 * counts.
 */
#include "event.h"

#include <chrono>

namespace platform {

void Event::set() {
  {
    std::lock_guard lock(mutex_);
    set_ = true;
  }
  if (manual_)
    cv_.notify_all();
  else
    cv_.notify_one();
}

void Event::reset() {
  std::lock_guard lock(mutex_);
  set_ = false;
}

bool Event::isSet() const {
  std::lock_guard lock(mutex_);
  return set_;
}

bool Event::wait(int timeoutMs) {
  std::unique_lock lock(mutex_);
  if (timeoutMs < 0)
    cv_.wait(lock, [this] { return set_; });
  else if (!cv_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return set_; }))
    return false;
  // Cleared under the same lock, so one set() releases a single waiter.
  if (!manual_) set_ = false;
  return true;
}

}  // namespace platform
