#include "platform/loop/qt_main_loop.h"

#include <QCoreApplication>
#include <QThread>

#include <stdexcept>

namespace platform {

QtMainLoop::QtMainLoop() : context_(std::make_unique<QObject>()), queue_([this] { wake(); }) {
  auto* app = QCoreApplication::instance();
  if (!app || QThread::currentThread() != app->thread())
    throw std::logic_error("the Qt main loop is created on the application's thread");
  QObject::connect(app, &QCoreApplication::aboutToQuit, context_.get(), [this] { terminate(); });
}

// The timers are children of the context and go with it.
QtMainLoop::~QtMainLoop() { terminate(); }

bool QtMainLoop::isMainThread() const { return QThread::currentThread() == context_->thread(); }

// Many queued items share one Qt event: the flag is cleared before the run, so
// work queued during the run asks for another.
void QtMainLoop::wake() {
  if (wakePending_.exchange(true)) return;
  QMetaObject::invokeMethod(context_.get(), [this] {
    wakePending_.store(false);
    queue_.runQueued();
  }, Qt::QueuedConnection);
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
  else QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

}  // namespace platform
