/*
 * Runs the Qt loop against real worker threads and real time. The test thread owns the application
 * object and so counts as the main thread; work queued by workers runs only while it processes
 * events, which runUntil does.
 */
#include "platform/loop/qt_main_loop.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

namespace platform {
namespace {

// Runs the Qt loop until done holds or a safety limit passes.
bool runUntil(const std::function<bool()>& done) {
  QTimer limit;
  limit.setSingleShot(true);
  limit.start(10000);
  while (!done() && limit.isActive()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  // Asked once more, since the last round of events may have met the condition just as the limit
  // ran out.
  return done();
}

// QCoreApplication keeps references to argc and argv, so they are declared before app and outlive
// it.
class QtMainLoopTest : public ::testing::Test {
 protected:
  int argc = 1;
  char name[8] = "test";
  char* argv[1] = {name};
  QCoreApplication app{argc, argv};
};

TEST_F(QtMainLoopTest, WorkerInvokeRunsOnTheApplicationThread) {
  QtMainLoop loop;
  std::thread::id ranOn;
  auto result = std::async(std::launch::async, [&] {
    return loop.invokeAndWait([&] { ranOn = std::this_thread::get_id(); });
  });
  // Polls without blocking, because the worker's call needs this thread to process events.
  ASSERT_TRUE(runUntil([&] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
  EXPECT_TRUE(result.get());
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(QtMainLoopTest, PostsAndTimersRunOnTheLoop) {
  QtMainLoop loop;
  int posted = 0, fired = 0;
  std::thread([&] {
    loop.post([&] { ++posted; });
    loop.post([&] { ++posted; });
  }).join();
  TimerId id = 0;
  id = loop.startTimer(1, [&] {
    if (++fired == 2) loop.stopTimer(id);
  });
  ASSERT_TRUE(runUntil([&] { return posted == 2 && fired == 2; }));
  loop.processPending();
  EXPECT_EQ(fired, 2);
}

TEST_F(QtMainLoopTest, TerminateReleasesAWaitingWorker) {
  QtMainLoop loop;
  std::atomic<bool> ran{false};
  auto waiting = std::async(std::launch::async, [&] { return loop.invokeAndWait([&] { ran = true; }); });
  // Not pumping: the call can only end by being released.
  std::this_thread::yield();
  // Either order gives false: a call already queued is dropped, a later one is refused.
  loop.terminate();
  EXPECT_FALSE(waiting.get());
  EXPECT_TRUE(loop.terminating());
  QCoreApplication::processEvents();
  EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace platform
