#pragma once
// A repeating timer behind an interface, so tests fire ticks by hand instead
// of waiting for them.
#include <functional>
#include <memory>

namespace platform {

class Timer {
 public:
  virtual ~Timer() = default;
  // Changing the interval of a running timer restarts its count.
  virtual void setInterval(int ms) = 0;
  virtual int interval() const = 0;
  virtual void start() = 0;
  virtual void stop() = 0;
  virtual bool isActive() const = 0;
  void setOnTimeout(std::function<void()> handler) { onTimeout_ = std::move(handler); }

 protected:
  void fire() {
    if (onTimeout_) onTimeout_();
  }

 private:
  std::function<void()> onTimeout_;
};

using TimerFactory = std::function<std::unique_ptr<Timer>()>;

// A new, stopped timer from the factory in force (Qt timers unless a test
// installed another).
std::unique_ptr<Timer> createTimer();
// An empty factory restores Qt timers.
void setTimerFactory(TimerFactory factory);

}  // namespace platform
