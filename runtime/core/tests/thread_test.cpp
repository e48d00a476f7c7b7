/*
 * Checks two ways a thread ends: an exception leaving Execute, which becomes one debugger message,
 * and Terminate, which must rouse a thread blocked in a wait.
 */
#include "runtime/core/thread.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/debug_output.h"
#include "platform/core/event.h"

namespace {

class Failing : public rt::TThread {
 protected:
  void Execute() override { throw std::runtime_error("disk gone"); }
};

class Waiting : public rt::TThread {
 public:
  // Joins while wake still exists, since Execute uses it until it returns.
  ~Waiting() override {
    Terminate();
    WaitFor();
  }
  platform::Event wake{platform::Event::Reset::Auto};

 protected:
  void Execute() override {
    while (!Terminated()) wake.wait();
  }
  // The event stays set until a wait consumes it, so a Terminate that falls between the check and
  // the wait is not lost.
  void TerminatedSet() override { wake.set(); }
};

TEST(Thread, AnErrorInExecuteEndsTheThreadNotTheProcess) {
  platform::DebugOutputCapture capture;
  Failing thread;
  thread.Start();
  thread.WaitFor();
  ASSERT_EQ(capture.messages().size(), 1u);
  EXPECT_EQ(capture.messages()[0], "SYS thread " + std::to_string(thread.ThreadID()) + " stopped: disk gone");
}

TEST(Thread, TerminateWakesAWaitingThread) {
  Waiting thread;
  EXPECT_EQ(thread.ThreadID(), 0u);
  thread.Start();
  EXPECT_NE(thread.ThreadID(), 0u);
  thread.Terminate();
  thread.WaitFor();
  EXPECT_TRUE(thread.Terminated());
}

}  // namespace
