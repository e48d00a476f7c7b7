#include "runtime/core/packet_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/core/clock.h"
#include "runtime/contract/error.h"

namespace {

// The pool frees only packets no one holds: tests give theirs back.
void releaseAll(const std::vector<rt::TSocketPacket*>& packets) {
  for (rt::TSocketPacket* p : packets) p->Release();
}

TEST(PacketPool, ReleasedPacketComesBackReinitialised) {
  rt::TPacketPool pool;
  std::vector<rt::TSocketPacket*> held;
  for (int i = 0; i < 10; ++i) held.push_back(pool.GetPacket(8));
  rt::TSocketPacket* given = held[4];
  EXPECT_EQ(given->RefCount(), 1);
  EXPECT_EQ(given->GetBodySize(), 8);
  given->SetProtocol(0x0505);
  given->Write("data", 4);
  given->Local = true;
  given->Release();

  rt::TSocketPacket* again = pool.GetPacket(3);
  EXPECT_EQ(again, given);
  EXPECT_EQ(again->RefCount(), 1);
  EXPECT_EQ(again->GetBodySize(), 3);
  EXPECT_EQ(again->GetProtocol(), 0);
  EXPECT_EQ(again->GetBodyText(), std::string(3, '\0'));
  EXPECT_FALSE(again->Local);
  EXPECT_EQ(pool.Count(), 10u);
  releaseAll(held);
}

TEST(PacketPool, GrowsByTenWhenEveryPacketIsHeld) {
  rt::TPacketPool pool;
  std::vector<rt::TSocketPacket*> held;
  for (int i = 0; i < 10; ++i) held.push_back(pool.GetPacket(0));
  EXPECT_EQ(pool.Count(), 10u);
  for (rt::TSocketPacket* p : held) EXPECT_EQ(p->RefCount(), 1);
  held.push_back(pool.GetPacket(0));
  EXPECT_EQ(pool.Count(), 20u);
  EXPECT_EQ(std::count(held.begin(), held.end() - 1, held.back()), 0);
  releaseAll(held);
}

// A packet held and untouched for a long time may sit in a join buffer or a
// dispatch queue: handing it out would reset it under its holder.
TEST(PacketPool, NeverTakesOverAHeldPacketHoweverOld) {
  platform::ManualClock clock(1000);
  platform::ScopedClock installed(clock);
  rt::TPacketPool pool;
  std::vector<rt::TSocketPacket*> held;
  for (int i = 0; i < 10; ++i) {
    held.push_back(pool.GetPacket(4));
    held.back()->Write("keep", 4);
  }
  clock.advance(31000);
  rt::TSocketPacket* fresh = pool.GetPacket(0);
  EXPECT_EQ(std::count(held.begin(), held.end(), fresh), 0);
  for (rt::TSocketPacket* p : held) {
    EXPECT_EQ(p->RefCount(), 1);
    EXPECT_EQ(p->GetBodyText(), "keep");
  }
  // Given back, the old packet is reused at once.
  held[0]->Release();
  clock.advance(31000);
  EXPECT_EQ(pool.GetPacket(0), held[0]);
  fresh->Release();
  releaseAll(held);
}

// A size the packet refuses must not leave the packet the walk took held by no one.
TEST(PacketPool, RefusedSizeKeepsEveryPacketFree) {
  rt::TPacketPool pool;
  releaseAll({pool.GetPacket(0)});
  EXPECT_THROW(pool.GetPacket(-1), rt::Error);
  std::vector<rt::TSocketPacket*> held;
  for (int i = 0; i < rt::TPacketPool::GrowBy; ++i) held.push_back(pool.GetPacket(0));
  EXPECT_EQ(pool.Count(), static_cast<std::size_t>(rt::TPacketPool::GrowBy));
  releaseAll(held);
}

TEST(PacketPool, ClearFreesOnlyFreePackets) {
  rt::TPacketPool pool;
  rt::TSocketPacket* held = pool.GetPacket(2);
  pool.Clear();
  EXPECT_EQ(pool.Count(), 0u);
  held->Write("ok", 2);  // still valid: its holder owns it now
  EXPECT_EQ(held->GetBodyText(), "ok");
  delete held;
}

TEST(PacketPool, ConcurrentTakersNeverShareAPacket) {
  rt::TPacketPool pool;
  constexpr int threads = 4, rounds = 2000;
  std::atomic<int> shared{0};
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t) {
    workers.emplace_back([&, t] {
      for (int i = 0; i < rounds; ++i) {
        rt::TSocketPacket* packet = pool.GetPacket(sizeof(int));
        const int mark = t * rounds + i;
        packet->Write(&mark, sizeof mark);
        std::this_thread::yield();
        int seen = -1;
        std::memcpy(&seen, packet->GetBody(), sizeof seen);
        if (seen != mark || packet->RefCount() != 1) shared.fetch_add(1);
        packet->Release();
      }
    });
  }
  for (std::thread& w : workers) w.join();
  EXPECT_EQ(shared.load(), 0);
  EXPECT_LE(pool.Count(), static_cast<std::size_t>(threads) * rt::TPacketPool::GrowBy);
}

}  // namespace
