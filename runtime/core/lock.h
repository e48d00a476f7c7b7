#pragma once
// The lock every shared list of the system has: re-entrant for the thread
// that holds it. Usable with std::lock_guard.
#include <mutex>

namespace rt {

class TLock {
 public:
  void Enter() { mutex_.lock(); }
  void Leave() { mutex_.unlock(); }

  void lock() { Enter(); }
  void unlock() { Leave(); }

 private:
  std::recursive_mutex mutex_;
};

}  // namespace rt
