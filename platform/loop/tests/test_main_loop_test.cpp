/*
 * Checks the pumped loop's promises: where work runs, in which order, what termination does to
 * waiting callers, and when timers fire. The test thread creates each loop and is therefore its
 * main thread, so a worker's waited call completes only while the test pumps or once the loop
 * terminates. Timer tests install a manual clock and move it by hand, which makes their firings
 * exact.
 */
#include "platform/loop/test_main_loop.h"

#include "platform/core/clock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace platform {
namespace {

TEST(TestMainLoop, InvokeOnTheMainThreadIsDirect) {
  TestMainLoop loop;
  bool ran = false;
  EXPECT_TRUE(loop.invokeAndWait([&] { ran = true; }));
  EXPECT_TRUE(ran);
}

TEST(TestMainLoop, WorkerInvokeRunsOnTheMainThreadWhenPumped) {
  TestMainLoop loop;
  std::thread::id ranOn;
  std::atomic<bool> returned{false};
  std::thread worker([&] {
    EXPECT_TRUE(loop.invokeAndWait([&] { ranOn = std::this_thread::get_id(); }));
    returned = true;
  });
  // Joining before pumping would deadlock, as the worker waits for this thread to run its call.
  EXPECT_TRUE(loop.pumpUntil([&] { return returned.load(); }));
  worker.join();
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(TestMainLoop, ExceptionOfInvokedWorkReachesTheCaller) {
  TestMainLoop loop;
  std::atomic<bool> returned{false};
  std::string caught;
  std::thread worker([&] {
    try {
      loop.invokeAndWait([] { throw std::runtime_error("boom"); });
    } catch (const std::runtime_error& e) {
      caught = e.what();
    }
    // Set after the catch, so the pump goes on until the exception has arrived in the worker.
    returned = true;
  });
  EXPECT_TRUE(loop.pumpUntil([&] { return returned.load(); }));
  worker.join();
  EXPECT_EQ(caught, "boom");
}

TEST(TestMainLoop, PostedWorkRunsInOrderOnlyWhenPumped) {
  TestMainLoop loop;
  std::vector<int> order;
  loop.post([&] { order.push_back(1); });
  loop.post([&] {
    order.push_back(2);
    loop.post([&] { order.push_back(4); });  // queued during a run: next round
  });
  loop.post([] { throw std::runtime_error("a failing post does not stop the others"); });
  loop.post([&] { order.push_back(3); });
  EXPECT_TRUE(order.empty());
  // The run takes the whole queue as one batch before it starts, so 4 lands in the next batch even
  // though it is queued before 3 runs.
  loop.processPending();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  loop.processPending();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
}

// Work that pumps the loop itself (a modal wait does) runs what was queued
// meanwhile; nothing is lost or run twice across the nested rounds.
TEST(TestMainLoop, WorkThatPumpsRunsWhatWasQueuedMeanwhile) {
  TestMainLoop loop;
  std::vector<int> order;
  // In each round the first pump takes the outer work and 3 as its batch. The nested pump finds
  // only 2, the outer batch then goes on with 3, and 4 waits for the second pump. Repeating this
  // makes later rounds reuse the queue's kept storage.
  for (int round = 0; round < 3; ++round) {
    loop.post([&] {
      order.push_back(1);
      loop.post([&] { order.push_back(2); });
      loop.processPending();
      loop.post([&] { order.push_back(4); });
    });
    loop.post([&] { order.push_back(3); });
    loop.processPending();
    loop.processPending();
  }
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4}));
}

TEST(TestMainLoop, TerminateReleasesWaitingWorkersAndRefusesNewOnes) {
  TestMainLoop loop;
  std::atomic<bool> ran{false};
  auto waiting = std::async(std::launch::async, [&] { return loop.invokeAndWait([&] { ran = true; }); });
  // Makes sure the call is already queued, so terminate() has a waiting caller to release; the
  // late call below covers refusal.
  ASSERT_TRUE(loop.waitForQueuedWork(std::chrono::seconds(10)));
  loop.terminate();
  EXPECT_FALSE(waiting.get());
  EXPECT_TRUE(loop.terminating());
  auto late = std::async(std::launch::async, [&] { return loop.invokeAndWait([&] { ran = true; }); });
  EXPECT_FALSE(late.get());
  loop.processPending();
  EXPECT_FALSE(ran);  // a released call never runs afterwards
}

TEST(TestMainLoop, TimersFollowTheClockInForce) {
  ManualClock clock(1000);
  ScopedClock useClock(clock);
  TestMainLoop loop;
  int fast = 0, slow = 0;
  TimerId fastId = loop.startTimer(100, [&] { ++fast; });
  loop.startTimer(1000, [&] { ++slow; });

  loop.processPending();
  EXPECT_EQ(fast, 0);
  clock.advance(99);
  loop.processPending();
  EXPECT_EQ(fast, 0);
  // Exactly 100 ms have now passed, and a timer is due once the elapsed time reaches its interval.
  clock.advance(1);
  loop.processPending();
  EXPECT_EQ(fast, 1);
  clock.advance(350);  // several intervals late: one firing, like a real timer
  loop.processPending();
  EXPECT_EQ(fast, 2);
  loop.stopTimer(fastId);
  loop.stopTimer(fastId);  // twice is harmless
  clock.advance(1000);
  loop.processPending();
  EXPECT_EQ(fast, 2);
  // At 450 ms the slow timer was not yet due; at 1450 ms it fires once.
  EXPECT_EQ(slow, 1);
}

TEST(TestMainLoop, TimerMayStopItselfAndOthers) {
  ManualClock clock;
  ScopedClock useClock(clock);
  TestMainLoop loop;
  int first = 0, second = 0;
  TimerId secondId = 0;
  // The work captures both ids by reference, so it sees the values assigned after the lambda was
  // made.
  TimerId firstId = loop.startTimer(10, [&] {
    ++first;
    loop.stopTimer(firstId);
    loop.stopTimer(secondId);
  });
  secondId = loop.startTimer(10, [&] { ++second; });
  clock.advance(10);
  // Both timers are due in this round. Ids rise and timers fire in id order, so the first removes
  // the second before its turn, and the lookup then skips it.
  loop.processPending();
  clock.advance(10);
  loop.processPending();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(loop.activeTimers(), 0u);
}

TEST(MainLoopInForce, MissingLoopIsAClearErrorAndScopeInstallsOne) {
  EXPECT_THROW(mainLoop(), std::logic_error);
  // Creating a loop does not install it; only the scope below does, and its end removes the loop
  // again.
  TestMainLoop loop;
  {
    ScopedMainLoop use(loop);
    EXPECT_EQ(&mainLoop(), &loop);
  }
  EXPECT_THROW(mainLoop(), std::logic_error);
}

}  // namespace
}  // namespace platform
