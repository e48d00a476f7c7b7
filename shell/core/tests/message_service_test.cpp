/*
 * Exercises the message service with windows that write what they receive into one shared journal,
 * so both the receivers and their order can be compared. Send delivers before it returns, while
 * Post leaves the message to the main loop, which the tests run by hand. The later tests change
 * registrations during a delivery and send from a worker thread, where the delivery still has to
 * happen on the main thread.
 */
#include "shell/core/message_service.h"

#include "platform/loop/test_main_loop.h"
#include "platform/window/window_handle.h"

#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <string>
#include <vector>

namespace shell {
namespace {

// Writes "<name>:<msg>" to a shared journal, then runs an optional reaction.
class JournalWindow : public platform::MessageReceiver {
 public:
  JournalWindow(std::string name, std::vector<std::string>& journal) : name_(std::move(name)), journal_(journal) {}
  platform::LResult handleMessage(uint32_t msg, platform::WParam, platform::LParam) override {
    journal_.push_back(name_ + ":" + std::to_string(msg));
    // Runs after the entry is written, so anything a reaction sends in turn appears later in the
    // journal.
    if (onMessage) onMessage();
    return 0;
  }
  std::function<void()> onMessage;

 private:
  std::string name_;
  std::vector<std::string>& journal_;
};

class MessageServiceTest : public ::testing::Test {
 protected:
  platform::TestMainLoop loop;
  // Installed before the service and the windows are made, and removed after they are gone, since
  // members are destroyed in reverse order.
  platform::ScopedMainLoop useLoop{loop};
  TMessageService service;
  // Declared before the windows, which keep a reference to it.
  std::vector<std::string> journal;
  JournalWindow a{"a", journal}, b{"b", journal}, c{"c", journal};
};

TEST_F(MessageServiceTest, SendReachesEachRegisteredWindowOnceInFirstRegistrationOrder) {
  service.RegisterMessage(b.handle(), 7);
  service.RegisterMessage(a.handle(), 7);
  service.RegisterMessage(b.handle(), 8);
  service.RegisterMessage(b.handle(), 7);  // twice: still one delivery
  const uint32_t none[] = {0};
  service.RegisterMessages(c.handle(), none, 0);  // empty: no item, so c stays unregistered
  // A null list is ignored even with a count of 3; neither call registers c for anything.
  service.RegisterMessages(c.handle(), nullptr, 3);
  service.RegisterMessage(c.handle(), 8);

  service.Send(7, 0, 0);
  service.SendEx(8, 0, 0);
  service.Send(9, 0, 0);  // nobody registered
  // For 7, b stays ahead of a because its second registration does not move it. For 8, c follows
  // b, as its first real registration came last.
  EXPECT_EQ(journal, (std::vector<std::string>{"b:7", "a:7", "b:8", "c:8"}));
}

TEST_F(MessageServiceTest, PostDeliversWhenTheMainThreadRuns) {
  const uint32_t ids[] = {0xE001, 0xE50C};
  service.RegisterMessages(a.handle(), ids, 2);
  service.RegisterMessage(b.handle(), 0xE001);
  service.Post(0xE001, 0, 0);
  service.PostEx(0xE50C, 0, 0);
  // Posting from the main thread itself does not deliver at once either.
  EXPECT_TRUE(journal.empty());
  loop.processPending();
  // The journal prints decimal: 0xE001 is 57345 and 0xE50C is 58636.
  EXPECT_EQ(journal, (std::vector<std::string>{"a:57345", "b:57345", "a:58636"}));
}

TEST_F(MessageServiceTest, UnregisterDropsEveryIdOfTheWindow) {
  service.RegisterMessage(a.handle(), 1);
  service.RegisterMessage(a.handle(), 2);
  service.UnregisterWindow(a.handle());
  service.UnregisterWindow(b.handle());  // never registered
  service.Send(1, 0, 0);
  service.Send(2, 0, 0);
  EXPECT_TRUE(journal.empty());
}

TEST_F(MessageServiceTest, ReceiverMayUnregisterDuringASend) {
  for (auto* w : {&a, &b, &c}) service.RegisterMessage(w->handle(), 0xE002);
  a.onMessage = [&] {
    // Removes the very window whose handler is running, so the service must cope with its list
    // changing in mid-delivery.
    service.UnregisterWindow(a.handle());
    service.UnregisterWindow(b.handle());  // left before its turn: gets nothing
  };
  service.Send(0xE002, 0, 0);
  service.Send(0xE002, 0, 0);
  // The first send reaches a, which removes itself and b, and then c; the second finds only c.
  EXPECT_EQ(journal, (std::vector<std::string>{"a:57346", "c:57346", "c:57346"}));
}

TEST_F(MessageServiceTest, WorkerSendReachesWindowsOnTheMainThreadWithoutDeadlock) {
  service.RegisterMessage(a.handle(), 5);
  std::vector<std::thread::id> threads;
  a.onMessage = [&] {
    threads.push_back(std::this_thread::get_id());
    // Takes effect from the next send: b gets nothing from the delivery in progress. A service
    // that held its lock while delivering would hang here, the worker waiting for this thread and
    // this thread for the lock.
    service.RegisterMessage(b.handle(), 5);  // the main thread enters the service meanwhile
  };
  auto worker = std::async(std::launch::async, [&] { service.Send(5, 0, 0); });
  // The main thread is inside the service too while the worker waits.
  service.RegisterMessage(c.handle(), 6);
  // The worker waits until this thread has delivered, so the loop must be pumped first; calling
  // get straight away would block both. The zero wait merely polls.
  ASSERT_TRUE(loop.pumpUntil([&] { return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
  worker.get();
  EXPECT_EQ(journal, (std::vector<std::string>{"a:5"}));
  EXPECT_EQ(threads, (std::vector<std::thread::id>{std::this_thread::get_id()}));
  service.Send(5, 0, 0);
  // Now b is registered and follows a. The handler registers b once more on this send, which adds
  // no second delivery.
  EXPECT_EQ(journal, (std::vector<std::string>{"a:5", "a:5", "b:5"}));

  // Joining without pumping works because a post, unlike a send, does not wait for the receiver.
  std::thread([&] { service.Post(6, 0, 0); }).join();  // a worker's post waits for the main thread
  EXPECT_EQ(journal.size(), 3u);
  loop.processPending();
  EXPECT_EQ(journal.back(), "c:6");
}

}  // namespace
}  // namespace shell
