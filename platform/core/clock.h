#pragma once
// The one source of time for the program. Tests install a ManualClock so that
// no test ever sleeps to wait for a time-out it can fake.
#include <atomic>
#include <cstdint>
#include <mutex>

namespace platform {

struct LocalTime {
  int year = 1899, month = 12, day = 30;
  int hour = 0, minute = 0, second = 0, millisecond = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds since an arbitrary start; wraps after 49.7 days like the
  // system's tick counter. Differences are taken in 32-bit unsigned arithmetic.
  virtual uint32_t tickMs() const = 0;
  virtual LocalTime localNow() const = 0;
  virtual void sleepMs(uint32_t ms) = 0;
};

// The clock in force: the system clock unless a test installed another.
Clock& clock();
// Installs a clock (nullptr restores the system clock). The caller keeps it alive.
void setClock(Clock* clock);

inline uint32_t tickMs() { return clock().tickMs(); }
inline uint32_t ticksSince(uint32_t start) { return tickMs() - start; }

class SystemClock final : public Clock {
 public:
  uint32_t tickMs() const override;
  LocalTime localNow() const override;
  void sleepMs(uint32_t ms) override;
};

// A clock that moves only when told to; sleeping advances it at once.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(uint32_t tick = 0, LocalTime local = {2026, 1, 2, 9, 30, 0, 0});
  uint32_t tickMs() const override { return tick_.load(); }
  LocalTime localNow() const override;
  void sleepMs(uint32_t ms) override { advance(ms); }

  void setTick(uint32_t tick) { tick_.store(tick); }
  void setLocal(LocalTime local);
  // Moves the tick and the local time forward together.
  void advance(uint32_t ms);

 private:
  std::atomic<uint32_t> tick_;
  mutable std::mutex localMutex_;
  LocalTime local_;
};

// Installs a clock for the life of a scope (tests).
class ScopedClock {
 public:
  explicit ScopedClock(Clock& clock) { setClock(&clock); }
  ~ScopedClock() { setClock(nullptr); }
  ScopedClock(const ScopedClock&) = delete;
  ScopedClock& operator=(const ScopedClock&) = delete;
};

}  // namespace platform
