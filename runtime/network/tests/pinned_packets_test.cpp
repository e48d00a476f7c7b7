// Packets the network service keeps for a long time stay its own: the pool's
// 30-second takeover must not zero a partial reply or a queued packet.
#include <gtest/gtest.h>

#include <cstring>
#include <future>
#include <thread>
#include <vector>

#include "platform/core/clock.h"
#include "platform/loop/test_main_loop.h"
#include "runtime/contract/records.h"
#include "runtime/core/packet_pool.h"
#include "runtime/network/packet_handler.h"
#include "runtime/network/receive_buffers.h"
#include "service_fixture.h"

namespace rt::testing {
namespace {

TSocketPacket* part(TPacketPool& pool, const char* body, char more) {
  const auto size = static_cast<int32_t>(std::strlen(body));
  TSocketPacket* packet = pool.GetPacket(size);
  packet->SetProtocol(0x7F01);
  packet->GetHeader()[9] = static_cast<uint8_t>(more);
  std::memcpy(packet->GetBody(), body, static_cast<std::size_t>(size));
  return packet;
}

// Takes packets until the pool has grown past every packet it held before.
std::vector<TSocketPacket*> takeMany(TPacketPool& pool) {
  std::vector<TSocketPacket*> taken;
  for (int i = 0; i < 25; ++i) taken.push_back(pool.GetPacket(0));
  return taken;
}

void giveBack(const std::vector<TSocketPacket*>& packets) {
  for (TSocketPacket* packet : packets) packet->Release();
}

TEST(PinnedPackets, PartialReplyWaitingLongerThanThePoolsLimitStaysWhole) {
  platform::ManualClock clock(1000);
  platform::ScopedClock installedClock(clock);
  TPacketPool pool;
  TSocketPacket* dispatched = nullptr;
  ReceiveBuffers buffers({[](uint16_t) { return 0; }, [&](TSocketPacket* packet) { dispatched = packet; },
                          [](const std::string&) {}},
                         "Trade");
  TSocketPacket* first = part(pool, "abc", 'Y');
  buffers.Add(first, 600000);

  clock.advance(31000);
  const auto taken = takeMany(pool);
  EXPECT_EQ(std::count(taken.begin(), taken.end(), first), 0);

  buffers.Add(part(pool, "de", 'N'), 600000);
  ASSERT_EQ(dispatched, first);
  EXPECT_EQ(dispatched->GetBodyText(), "abcde");
  dispatched->Release();
  giveBack(taken);
}

TEST(PinnedPackets, QueuedPacketsWaitForABusyMainThreadUntouched) {
  platform::ManualClock clock(1000);
  platform::ScopedClock installedClock(clock);
  platform::TestMainLoop loop;
  platform::ScopedMainLoop installedLoop(loop);
  TPacketPool pool;
  TServerItem item;
  RecordingReceiver receiver;
  const uint16_t protocol = 0x7F01;
  {
    PacketHandler handler(0x7F, item, [](const std::string&) {});
    handler.RegisterModule(&receiver, &protocol, 1);
    TSocketPacket* first = part(pool, "one", 'N');
    TSocketPacket* second = part(pool, "two", 'N');
    handler.AddPacket(first);
    handler.AddPacket(second);
    first->Release();
    second->Release();

    // The main thread is busy: nothing is delivered while the packets age.
    ASSERT_TRUE(loop.waitForQueuedWork(std::chrono::seconds(5)));
    clock.advance(31000);
    const auto taken = takeMany(pool);
    EXPECT_EQ(std::count(taken.begin(), taken.end(), first), 0);
    EXPECT_EQ(std::count(taken.begin(), taken.end(), second), 0);

    ASSERT_TRUE(loop.pumpUntil([&] { return receiver.deliveries.size() == 2; }));
    EXPECT_EQ(receiver.deliveries[0].body, "one");
    EXPECT_EQ(receiver.deliveries[1].body, "two");
    giveBack(taken);
  }
}

// Takes every free packet, so the next one the service takes makes the pool grow.
std::vector<TSocketPacket*> exhaust(TPacketPool& pool) {
  std::vector<TSocketPacket*> taken;
  const std::size_t before = pool.Count();
  while (pool.Count() == before) taken.push_back(pool.GetPacket(0));
  for (int i = 1; i < TPacketPool::GrowBy; ++i) taken.push_back(pool.GetPacket(0));
  return taken;
}

// Walks the whole pool after the clock moved past its limit, so every
// packet left untouched would be taken over.
std::vector<TSocketPacket*> takeOverAged(TPacketPool& pool, platform::ManualClock& clock) {
  clock.advance(31000);
  std::vector<TSocketPacket*> taken;
  const std::size_t count = pool.Count();
  for (std::size_t i = 0; i < count; ++i) taken.push_back(pool.GetPacket(0));
  return taken;
}

TEST_F(ServiceTest, PacketReadFromAPeerStalledMidBodyStaysOurs) {
  connected();
  RecordingReceiver receiver;
  service_->RegisterProtocol(&receiver, kQuery);
  const auto held = exhaust(pool_);
  const std::size_t grown = pool_.Count();
  const std::string frame = server_.frame({kQuery, "00000", 'N', std::string(100, 'b')});
  ASSERT_TRUE(server_.pushBytes(frame.substr(0, 32 + 40)));
  // The service takes a packet for the body, then waits for the rest of it.
  // Bounded by time, not by a count of naps: on a loaded machine a nap lasts longer.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (pool_.Count() == grown && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_GT(pool_.Count(), grown);
  std::this_thread::sleep_for(std::chrono::milliseconds(10));  // lets the reader reach its read

  const auto taken = takeOverAged(pool_, clock_);
  ASSERT_TRUE(server_.pushBytes(frame.substr(32 + 40)));
  ASSERT_TRUE(pumpUntil([&] { return receiver.deliveries.size() == 1; }));
  EXPECT_EQ(receiver.deliveries[0].body, std::string(100, 'b'));
  giveBack(taken);
  giveBack(held);
}

TEST_F(ServiceTest, RequestAndReplyOfALongWaitStayTheCallers) {
  item_.ReadTimeOut = 60000;
  item_.RecvMultiPacketTimeOut = 60000;
  connected();
  module_.setRecordSize(kQuery, 0);
  TSocketPacket* request = packet(kQuery, "ask");
  TSocketPacket* reply = pool_.GetPacket(0);
  auto answer = std::async(std::launch::async, [&] { return service_->SendAndWait(request, reply); });
  ASSERT_TRUE(server_.waitReceived(2));
  server_.push({kQuery, "00000", 'Y', "first,"});
  // The first part joins the buffer; the wait goes on past the pool's limit.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  const auto taken = takeOverAged(pool_, clock_);
  giveBack(taken);
  server_.push({kQuery, "00000", 'N', "last"});
  ASSERT_EQ(answer.wait_for(std::chrono::seconds(10)), std::future_status::ready);
  EXPECT_TRUE(answer.get()) << service_->GetLastError();
  EXPECT_EQ(reply->GetBodyText(), "first,last");
  EXPECT_EQ(request->GetProtocol(), kQuery);
  EXPECT_EQ(request->GetBodyText(), "ask");
  request->Release();
  reply->Release();
}

}  // namespace
}  // namespace rt::testing
