#pragma once
// The heap in use, as the allocator counts it, and its peak over a stretch of
// work on any threads: what a test of a memory bound measures. The
// allocator's own count, not the resident size, so memory the allocator keeps
// for later does not hide what was given back, and sanitizer builds measure
// the same bytes.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <thread>

// GCC says so by macros, clang by features.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define HEAP_METER_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define HEAP_METER_SANITIZER 1
#endif
#endif

#if defined(HEAP_METER_SANITIZER)
// From the sanitizer's run-time (GCC ships no header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace platform::testing {

inline std::size_t heapInUse() {
#if defined(HEAP_METER_SANITIZER)
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
#endif
}

// Samples the heap every millisecond on a thread of its own from construction
// until stop() (or destruction).
class HeapPeak {
 public:
  HeapPeak() : base_(heapInUse()), peak_(base_), sampler_([this] {
    while (!stopped_.load()) {
      sample();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }) {}
  ~HeapPeak() { stop(); }
  HeapPeak(const HeapPeak&) = delete;
  HeapPeak& operator=(const HeapPeak&) = delete;

  void stop() {
    if (stopped_.exchange(true)) return;
    sampler_.join();
    sample();
  }
  // Bytes above the heap at construction: at the peak, and now.
  std::size_t peakGrowth() const { return peak_.load() > base_ ? peak_.load() - base_ : 0; }
  std::size_t growth() const {
    const std::size_t now = heapInUse();
    return now > base_ ? now - base_ : 0;
  }

 private:
  void sample() {
    const std::size_t now = heapInUse();
    std::size_t seen = peak_.load();
    while (now > seen && !peak_.compare_exchange_weak(seen, now)) {
    }
  }

  const std::size_t base_;
  std::atomic<std::size_t> peak_;
  std::atomic<bool> stopped_{false};
  std::thread sampler_;
};

}  // namespace platform::testing
