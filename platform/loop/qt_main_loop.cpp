#include "platform/loop/qt_main_loop.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QThread>

#include <sys/eventfd.h>
#include <unistd.h>

#include <stdexcept>

namespace platform {

QtMainLoop::QtMainLoop() : context_(std::make_unique<QObject>()), queue_([this] { wake(); }) {
  auto* app = QCoreApplication::instance();
  if (!app || QThread::currentThread() != app->thread())
    throw std::logic_error("the Qt main loop is created on the application's thread");
  wakeFd_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (wakeFd_ < 0) throw std::runtime_error("the Qt main loop cannot make its wake-up event");
  auto* notifier = new QSocketNotifier(wakeFd_, QSocketNotifier::Read, context_.get());
  QObject::connect(notifier, &QSocketNotifier::activated, context_.get(), [this] {
    uint64_t count;
    (void)::read(wakeFd_, &count, sizeof count);
    wakePending_.store(false);
    queue_.runQueued();
  });
  QObject::connect(app, &QCoreApplication::aboutToQuit, context_.get(), [this] { terminate(); });
}

// The timers and the notifier are children of the context and go with it.
QtMainLoop::~QtMainLoop() {
  terminate();
  context_.reset();
  ::close(wakeFd_);
}

bool QtMainLoop::isMainThread() const { return QThread::currentThread() == context_->thread(); }

// Other threads wake the loop through an event descriptor rather than a posted
// Qt event, so nothing but the queue (under its own lock) passes between
// threads. Many queued items share one wake-up: the flag is cleared before the
// run, so work queued during the run asks for another.
void QtMainLoop::wake() {
  if (wakePending_.exchange(true)) return;
  const uint64_t one = 1;
  (void)::write(wakeFd_, &one, sizeof one);
}

bool QtMainLoop::invokeAndWait(std::function<void()> work) {
  if (isMainThread()) {
    work();
    return true;
  }
  return queue_.callAndWait(std::move(work));
}

void QtMainLoop::post(std::function<void()> work) { queue_.post(std::move(work)); }

TimerId QtMainLoop::startTimer(uint32_t intervalMs, std::function<void()> work) {
  TimerId id;
  {
    std::lock_guard lock(timersMutex_);
    id = nextTimer_++;
  }
  invokeAndWait([this, id, intervalMs, work = std::move(work)] {
    auto* timer = new QTimer(context_.get());
    timer->setInterval(static_cast<int>(intervalMs));
    QObject::connect(timer, &QTimer::timeout, context_.get(), work);
    {
      std::lock_guard lock(timersMutex_);
      timers_[id] = timer;
    }
    timer->start();
  });
  return id;
}

void QtMainLoop::stopTimer(TimerId id) {
  invokeAndWait([this, id] {
    QPointer<QTimer> timer;
    {
      std::lock_guard lock(timersMutex_);
      auto it = timers_.find(id);
      if (it == timers_.end()) return;
      timer = it->second;
      timers_.erase(it);
    }
    if (!timer) return;
    timer->stop();
    timer->deleteLater();  // the timer may be stopping itself from its own timeout
  });
}

void QtMainLoop::processPending() {
  queue_.runQueued();
  QCoreApplication::processEvents();
}

void QtMainLoop::terminate() {
  terminating_.store(true);
  queue_.close();
  if (isMainThread()) QCoreApplication::quit();
  else queue_.post([] { QCoreApplication::quit(); });
}

}  // namespace platform
