// A family's dispatch thread hands the main thread everything queued by the
// time it wakes, in arrival order and in slices that leave the main loop
// turning; what receivers do still counts packet by packet inside a batch.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/loop/qt_main_loop.h"
#include "platform/loop/test_main_loop.h"
#include "runtime/contract/records.h"
#include "runtime/core/packet_pool.h"
#include "runtime/network/packet_handler.h"
#include "service_fixture.h"

namespace rt::testing {
namespace {

constexpr uint16_t kProtocol = 0x7E01;

std::vector<std::string> bodies(const RecordingReceiver& receiver) {
  std::vector<std::string> result;
  for (const Delivery& d : receiver.deliveries) result.push_back(d.body);
  return result;
}

class PacketHandlerTest : public ::testing::Test {
 protected:
  // Queued as the service queues: the handler keeps a reference of its own.
  TSocketPacket* add(const std::string& body, PacketHandler* handler = nullptr) {
    TSocketPacket* packet = pool_.GetPacket(0);
    packet->SetProtocol(kProtocol);
    packet->Write(body.data(), static_cast<int32_t>(body.size()));
    (handler ? *handler : handler_).AddPacket(packet);
    packet->Release();
    return packet;
  }

  void registerReceiver(RecordingReceiver& receiver) { handler_.RegisterModule(&receiver, &kProtocol, 1); }

  // Delivers `first` alone; while its receivers run (the main thread busy),
  // `queued` arrive. Ends once the handler has asked the main thread again.
  void deliverWhileQueuing(RecordingReceiver& starter, const std::vector<std::string>& queued) {
    starter.onPacket = [this, &starter, queued](TSocketPacket*) {
      if (starter.deliveries.size() == 1)
        for (const std::string& body : queued) add(body);
    };
    add("first");
    ASSERT_TRUE(loop_.pumpUntil([&] { return starter.deliveries.size() == 1; }));
    ASSERT_TRUE(loop_.waitForQueuedWork(std::chrono::seconds(10)));
  }

  platform::TestMainLoop loop_;
  platform::ScopedMainLoop scopedLoop_{loop_};
  TPacketPool pool_;
  TServerItem item_;
  std::vector<std::string> logs_;  // written on the main thread
  PacketHandler handler_{0x7E, item_, [this](const std::string& text) { logs_.push_back(text); }};
};

TEST_F(PacketHandlerTest, PacketsQueuedWhileTheMainThreadIsBusyFollowInOrder) {
  RecordingReceiver receiver;
  registerReceiver(receiver);
  deliverWhileQueuing(receiver, {"1", "2", "3", "4", "5"});
  ASSERT_TRUE(loop_.pumpUntil([&] { return receiver.deliveries.size() == 6; }));
  EXPECT_EQ(bodies(receiver), (std::vector<std::string>{"first", "1", "2", "3", "4", "5"}));
  EXPECT_EQ(item_.RecvCount.load(), 6);
  EXPECT_EQ(item_.RecvBytes.load(), 10);
}

TEST_F(PacketHandlerTest, ReceiversChangesAndErrorsInsideABatchCountFromTheNextPacket) {
  RecordingReceiver starter, thrower, changer, dropped, late;
  thrower.onPacket = [](TSocketPacket*) { throw std::runtime_error("boom"); };
  changer.onPacket = [&](TSocketPacket*) {
    if (changer.deliveries.size() != 2) return;  // on "a", the batch's first packet
    handler_.UnregisterModule(&dropped);
    registerReceiver(late);
  };
  for (RecordingReceiver* r : {&starter, &thrower, &changer, &dropped}) registerReceiver(*r);
  deliverWhileQueuing(starter, {"a", "b", "c"});
  ASSERT_TRUE(loop_.pumpUntil([&] { return starter.deliveries.size() == 4; }));
  EXPECT_EQ(bodies(starter), (std::vector<std::string>{"first", "a", "b", "c"}));
  EXPECT_EQ(bodies(dropped), (std::vector<std::string>{"first"})) << "removed before its turn on a";
  EXPECT_EQ(bodies(late), (std::vector<std::string>{"b", "c"}));
  EXPECT_EQ(std::count(logs_.begin(), logs_.end(), "回调普通模块处理[7E01]时出错:boom"), 4);
}

TEST_F(PacketHandlerTest, PacketsTheMainThreadNeverTakesGoBackToThePool) {
  RecordingReceiver receiver;
  loop_.terminate();
  std::vector<TSocketPacket*> packets;
  {
    PacketHandler handler(0x7E, item_, {});
    handler.RegisterModule(&receiver, &kProtocol, 1);
    for (const char* body : {"x", "y", "z"}) packets.push_back(add(body, &handler));
  }
  EXPECT_TRUE(receiver.deliveries.empty());
  for (TSocketPacket* packet : packets) {
    EXPECT_EQ(packet->RefCount(), 0);
    EXPECT_FALSE(packet->Pinned());
  }
}

// A receiver that takes a millisecond a packet, under a burst: the main loop
// still runs its timers between slices of the burst, and the packets keep
// their order.
TEST(PacketHandlerOnQt, ASlowReceiverUnderABurstLeavesTheMainLoopTurning) {
  using Clock = std::chrono::steady_clock;
  int argc = 1;
  char name[] = "test";
  char* argv[] = {name};
  QCoreApplication app(argc, argv);
  platform::QtMainLoop loop;
  platform::ScopedMainLoop scopedLoop(loop);
  TPacketPool pool;
  TServerItem item;
  PacketHandler handler(0x7E, item, {});
  RecordingReceiver slow;
  slow.onPacket = [](TSocketPacket*) { std::this_thread::sleep_for(std::chrono::milliseconds(1)); };
  handler.RegisterModule(&slow, &kProtocol, 1);

  Clock::duration longestGap{};
  Clock::time_point lastTick = Clock::now();
  QTimer ticker;
  QObject::connect(&ticker, &QTimer::timeout, [&] {
    longestGap = std::max(longestGap, Clock::now() - lastTick);
    lastTick = Clock::now();
  });
  ticker.start(10);
  constexpr int kBurst = 300;
  std::vector<std::string> sent;
  for (int i = 0; i < kBurst; ++i) {
    sent.push_back(std::to_string(i));
    TSocketPacket* packet = pool.GetPacket(0);
    packet->SetProtocol(kProtocol);
    packet->Write(sent.back().data(), static_cast<int32_t>(sent.back().size()));
    handler.AddPacket(packet);
    packet->Release();
  }
  const auto limit = Clock::now() + std::chrono::seconds(20);
  while (slow.deliveries.size() < sent.size() && Clock::now() < limit)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  ticker.stop();
  longestGap = std::max(longestGap, Clock::now() - lastTick);  // the stretch since the last tick counts too

  EXPECT_EQ(bodies(slow), sent);
  EXPECT_LT(longestGap, std::chrono::milliseconds(100));
}

}  // namespace
}  // namespace rt::testing
