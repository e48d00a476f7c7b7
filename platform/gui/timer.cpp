/*
 * Hands out timers that run on QTimer, or whatever an installed factory makes instead. The factory
 * is looked up at each creation, so replacing it leaves existing timers as they are.
 */
#include "platform/gui/timer.h"

#include <QTimer>

namespace platform {
namespace {

class QtTimer final : public Timer {
 public:
  QtTimer() {
    // The connection ends with timer_, a member, so the captured this cannot dangle.
    QObject::connect(&timer_, &QTimer::timeout, [this] { fire(); });
  }
  void setInterval(int ms) override { timer_.setInterval(ms); }
  int interval() const override { return timer_.interval(); }
  void start() override { timer_.start(); }
  void stop() override { timer_.stop(); }
  bool isActive() const override { return timer_.isActive(); }

 private:
  QTimer timer_;
};

TimerFactory& factory() {
  static TimerFactory installed;
  return installed;
}

}  // namespace

std::unique_ptr<Timer> createTimer() {
  if (factory()) return factory()();
  return std::make_unique<QtTimer>();
}

void setTimerFactory(TimerFactory replacement) { factory() = std::move(replacement); }

}  // namespace platform
