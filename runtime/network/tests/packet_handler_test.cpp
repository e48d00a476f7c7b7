// A family's dispatch thread hands the main thread everything queued by the
// time it wakes, in arrival order; what receivers do still counts packet by
// packet inside such a batch.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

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

TEST_F(PacketHandlerTest, OneWakeUpDeliversEverythingQueuedInOrder) {
  RecordingReceiver receiver;
  registerReceiver(receiver);
  deliverWhileQueuing(receiver, {"1", "2", "3", "4", "5"});
  loop_.processPending();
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
  loop_.processPending();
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

}  // namespace
}  // namespace rt::testing
