/*
 * Exercises window handles and message delivery over a test main loop that each test drives by
 * hand. A receiver records what reaches it, thread included; the test sends or posts to its handle
 * from the main thread or a worker, runs the loop where delivery needs it, and compares the
 * records. The later tests cover receivers that are gone, text posts and a terminating loop.
 */
#include "platform/window/window_handle.h"

#include "platform/loop/test_main_loop.h"

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <thread>
#include <vector>

namespace platform {
namespace {

struct Received {
  uint32_t msg;
  WParam wParam;
  LParam lParam;
  std::thread::id thread;
  bool operator==(const Received& o) const = default;
};

class RecordingReceiver : public MessageReceiver {
 public:
  LResult handleMessage(uint32_t msg, WParam wParam, LParam lParam) override {
    received.push_back({msg, wParam, lParam, std::this_thread::get_id()});
    // The sum ties a result to its message: 0x700 with wParam 5 must come back as 0x705.
    return static_cast<LResult>(msg) + wParam;
  }
  std::vector<Received> received;
};

class WindowHandleTest : public ::testing::Test {
 protected:
  TestMainLoop loop;
  // Declared after the loop it refers to, so it is destroyed first.
  ScopedMainLoop useLoop{loop};
  const std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(WindowHandleTest, SendOnTheMainThreadIsDirectAndPassesPointerSizedValues) {
  RecordingReceiver window;
  const WParam address = reinterpret_cast<WParam>(&window);
  // The address comes back in the sum, so a cut to 32 bits on the way would show whenever the
  // address needs more.
  EXPECT_EQ(sendMessage(window.handle(), 0x600, address, -1), 0x600 + address);
  EXPECT_EQ(window.received, (std::vector<Received>{{0x600, address, -1, mainThread}}));
}

TEST_F(WindowHandleTest, SendFromAWorkerIsDeliveredOnTheMainThreadAndWaitsForTheResult) {
  RecordingReceiver window;
  auto result = std::async(std::launch::async, [&] { return sendMessage(window.handle(), 0x700, 5, 6); });
  // The worker blocks until its call has run on this thread, so waiting on the future without
  // pumping would hang both.
  ASSERT_TRUE(loop.pumpUntil([&] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
  EXPECT_EQ(result.get(), 0x705);
  EXPECT_EQ(window.received, (std::vector<Received>{{0x700, 5, 6, mainThread}}));
}

TEST_F(WindowHandleTest, PostsArriveInOrderWhenTheMainThreadRuns) {
  RecordingReceiver window;
  std::thread([&] {
    EXPECT_TRUE(postMessage(window.handle(), 0x500, 1, 0));
    EXPECT_TRUE(postMessage(window.handle(), 0x500, 2, 0));
  }).join();
  // The join proves both posts are queued, yet nothing is delivered until the loop runs.
  EXPECT_TRUE(window.received.empty());
  loop.processPending();
  EXPECT_EQ(window.received,
            (std::vector<Received>{{0x500, 1, 0, mainThread}, {0x500, 2, 0, mainThread}}));
}

TEST_F(WindowHandleTest, GoneOrUnknownHandlesAreIgnoredAndNeverReused) {
  auto window = std::make_unique<RecordingReceiver>();
  const WindowHandle old = window->handle();
  EXPECT_TRUE(postMessage(old, 0x800, 0, 0));  // queued, then the receiver goes
  window.reset();
  loop.processPending();  // must not touch the freed receiver

  RecordingReceiver next;
  // The registry only counts upwards, so a message meant for the old handle cannot land in a newer
  // receiver.
  EXPECT_NE(next.handle(), old);
  EXPECT_FALSE(isWindow(old));
  EXPECT_FALSE(isWindow(0));
  EXPECT_EQ(sendMessage(old, 0x600, 0, 0), 0);
  EXPECT_FALSE(postMessage(old, 0x600, 0, 0));
  EXPECT_EQ(sendMessage(0, 0x600, 0, 0), 0);
  loop.processPending();
  EXPECT_TRUE(next.received.empty());
}

TEST_F(WindowHandleTest, EachTextPostCarriesItsOwnCopy) {
  struct TextReceiver : MessageReceiver {
    LResult handleMessage(uint32_t, WParam wParam, LParam) override {
      // The string lives in the queued call, so the text is copied out instead of keeping its
      // address.
      texts.push_back(*reinterpret_cast<const std::string*>(wParam));
      return 0;
    }
    std::vector<std::string> texts;
  } window;
  std::string name = "LockScreen";
  EXPECT_TRUE(postTextMessage(window.handle(), 0x900, name, 0));
  name = "Params";  // the caller's variable changes before delivery
  // Joining here fixes the queue order that the final comparison relies on.
  std::thread([&] { EXPECT_TRUE(postTextMessage(window.handle(), 0x900, "ReLogin", 0)); }).join();
  EXPECT_TRUE(postTextMessage(window.handle(), 0x900, name, 0));
  EXPECT_FALSE(postTextMessage(0, 0x900, "nobody", 0));
  loop.processPending();
  EXPECT_EQ(window.texts, (std::vector<std::string>{"LockScreen", "ReLogin", "Params"}));
}

TEST_F(WindowHandleTest, WorkerSendAnswersZeroOnceTheLoopIsTerminating) {
  RecordingReceiver window;
  loop.terminate();
  auto result = std::async(std::launch::async, [&] { return sendMessage(window.handle(), 0x600, 1, 1); });
  // The receiver is still registered, so this 0 comes from the terminating loop and not from a
  // failed lookup.
  EXPECT_EQ(result.get(), 0);
  EXPECT_TRUE(window.received.empty());
}

}  // namespace
}  // namespace platform
