#include "cashgate/entry/main_thread_wake.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <mutex>

namespace cashgate {
namespace {

// The dispatcher woken in the main thread's place while a call runs; the
// window system's reader thread reads it.
std::mutex targetLock;
QAbstractEventDispatcher* target = nullptr;

// The main thread's dispatcher: it passes the wake-ups on and runs nothing,
// as the caller's main thread runs no Qt loop.
class WakeForwarder final : public QAbstractEventDispatcher {
 public:
  void wakeUp() override {
    std::lock_guard lock(targetLock);
    if (target) target->wakeUp();
  }
  bool processEvents(QEventLoop::ProcessEventsFlags) override { return false; }
  void registerSocketNotifier(QSocketNotifier*) override {}
  void unregisterSocketNotifier(QSocketNotifier*) override {}
  void registerTimer(int, qint64, Qt::TimerType, QObject*) override {}
  bool unregisterTimer(int) override { return false; }
  bool unregisterTimers(QObject*) override { return false; }
  QList<TimerInfo> registeredTimers(QObject*) const override { return {}; }
  int remainingTime(int) override { return -1; }
  void interrupt() override {}
};

// Set once, by the thread of the library's windows.
WakeForwarder* forwarder = nullptr;

}  // namespace

MainThreadWakeUps::MainThreadWakeUps() {
  QAbstractEventDispatcher* own = QAbstractEventDispatcher::instance();
  QAbstractEventDispatcher* main = QCoreApplication::eventDispatcher();
  if (!own || main == own) return;
  if (!main) {
    forwarder = new WakeForwarder;
    QCoreApplication::setEventDispatcher(forwarder);  // the main thread's data owns it
  } else if (main != forwarder) {
    return;  // the main thread runs a Qt loop of its own
  }
  std::lock_guard lock(targetLock);
  target = own;
}

MainThreadWakeUps::~MainThreadWakeUps() {
  std::lock_guard lock(targetLock);
  target = nullptr;
}

}  // namespace cashgate
