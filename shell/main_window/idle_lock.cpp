/*
 * Counts idle seconds and opens the lock screen at the limit. Input stops the timer and clears the
 * count; the next event of another kind starts it again through Activity, and each timeout runs
 * Tick.
 */
#include "shell/main_window/idle_lock.h"

#include "runtime/contract/system_config.h"
#include "shell/core/screen_lock_state.h"

namespace shell {

TIdleLock::TIdleLock(const rt::TSystemConfig& config, std::function<void()> showLockScreen)
    : config_(config), showLockScreen_(std::move(showLockScreen)), timer_(platform::createTimer()) {
  timer_->setInterval(1000);
  timer_->setOnTimeout([this] { Tick(); });
}

void TIdleLock::Input() {
  timer_->stop();
  idleSeconds_ = 0;
}

void TIdleLock::Activity() {
  if (!stopped_ && !timer_->isActive() && !ScreenLocked()) timer_->start();
}

void TIdleLock::Stop() {
  stopped_ = true;
  timer_->stop();
}

void TIdleLock::Tick() {
  if (!config_.AutoLockScreenFlag || config_.SingleMarketFlag || ScreenLocked()) return;
  const int minutes = config_.LockScreenTime > 0 ? config_.LockScreenTime : kDefaultMinutes;
  // With LockScreenTime 5 the 300th counted tick gets past this line, with 0 the 600th.
  if (++idleSeconds_ < minutes * 60) return;
  idleSeconds_ = 0;
  timer_->stop();
  showLockScreen_();
}

}  // namespace shell
