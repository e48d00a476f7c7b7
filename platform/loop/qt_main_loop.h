#pragma once
// The program's main loop: Qt's event loop on the thread of the application
// object. Create it on that thread after the QApplication.
#include "platform/loop/main_loop.h"
#include "platform/loop/main_thread_queue.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>

namespace platform {

class QtMainLoop final : public MainLoop {
 public:
  QtMainLoop();
  ~QtMainLoop() override;

  bool isMainThread() const override;
  bool invokeAndWait(std::function<void()> work) override;
  void post(std::function<void()> work) override;
  TimerId startTimer(uint32_t intervalMs, std::function<void()> work) override;
  void stopTimer(TimerId id) override;
  void processPending() override;
  bool terminating() const override { return terminating_.load(); }
  // Also asks the Qt loop to quit.
  void terminate() override;

 private:
  void wake();

  std::unique_ptr<QObject> context_;  // lives on the main thread; queued work runs in its slot
  int wakeFd_ = -1;
  std::atomic<bool> wakePending_{false};
  MainThreadQueue queue_;
  std::atomic<bool> terminating_{false};
  std::mutex timersMutex_;
  std::map<TimerId, QPointer<QTimer>> timers_;
  TimerId nextTimer_ = 1;
};

}  // namespace platform
