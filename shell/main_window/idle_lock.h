#pragma once
// The automatic lock: a second-by-second count of the time without a key or
// mouse input; when it reaches the configured minutes the lock screen runs.
#include <functional>
#include <memory>

#include "platform/gui/timer.h"

namespace rt {
struct TSystemConfig;
}

namespace shell {

class TIdleLock {
 public:
  // Minutes used when the configured lock time is 0 or less: such a time must
  // not lock the program a second after every pause.
  static constexpr int kDefaultMinutes = 10;

  TIdleLock(const rt::TSystemConfig& config, std::function<void()> showLockScreen);

  // A key or the mouse: the count starts again from 0.
  void Input();
  // Anything else the program does keeps the count running, unless the lock screen is open.
  void Activity();
  // The window closes: no more counting.
  void Stop();
  // One second of the count.
  void Tick();

  int idleSeconds() const { return idleSeconds_; }
  bool counting() const { return timer_->isActive(); }

 private:
  const rt::TSystemConfig& config_;
  std::function<void()> showLockScreen_;
  std::unique_ptr<platform::Timer> timer_;
  int idleSeconds_ = 0;
  bool stopped_ = false;
};

}  // namespace shell
