/*
 * Exercises the pool of reusable packets: GetPacket hands one out with a single reference, and
 * Release makes it available to a later call. The pool grows by a batch when it finds nothing to
 * hand out, and a packet left untouched too long can pass to another taker. Tests of that timing
 * install a manual clock before they make the pool, so time moves only when they advance it.
 */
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
  // Takes the whole first batch of ten, so the packet released below is the only free one and the
  // next call must return it.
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
  // Three zero bytes, not "dat": the old body must be wiped, not merely cut to the new size.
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

// A packet held but untouched for more than 30 seconds was abandoned by its
// holder and goes to the next taker; one the network service pinned never does.
TEST(PacketPool, TakesOverAnAbandonedPacketButNeverAPinnedOne) {
  platform::ManualClock clock(1000);
  platform::ScopedClock installed(clock);
  rt::TPacketPool pool;
  std::vector<rt::TSocketPacket*> held;
  for (int i = 0; i < 10; ++i) {
    held.push_back(pool.GetPacket(4));
    held.back()->Write("keep", 4);
    // Leaves held[0] as the only packet that can be taken over.
    if (i > 0) held.back()->Pin();
  }
  clock.advance(30000);
  rt::TSocketPacket* notYet = pool.GetPacket(0);
  EXPECT_EQ(std::count(held.begin(), held.end(), notYet), 0) << "30 seconds is not yet abandoned";

  clock.advance(1);
  // The growth above left nine free packets, yet the abandoned one is expected: a takeover does
  // not wait until the free ones run out.
  rt::TSocketPacket* takenOver = pool.GetPacket(2);
  EXPECT_EQ(takenOver, held[0]);
  EXPECT_EQ(takenOver->RefCount(), 1) << "its references stay as they were";
  EXPECT_EQ(takenOver->GetBodyText(), std::string(2, '\0'));

  for (std::size_t i = 1; i < held.size(); ++i) {
    EXPECT_EQ(held[i]->RefCount(), 1);
    EXPECT_EQ(held[i]->GetBodyText(), "keep");
    held[i]->Unpin();
  }
  notYet->Release();
  // takenOver and held[0] are one packet with one reference, so it is given back here and not a
  // second time on its own.
  releaseAll(held);
}

// A size the packet refuses must not leave the packet the walk took held by no one.
TEST(PacketPool, RefusedSizeKeepsEveryPacketFree) {
  rt::TPacketPool pool;
  releaseAll({pool.GetPacket(0)});
  EXPECT_THROW(pool.GetPacket(-1), rt::Error);
  std::vector<rt::TSocketPacket*> held;
  // All ten can be taken without growth only if the refused call left none of them held; one lost
  // packet would push the count to 20.
  for (int i = 0; i < rt::TPacketPool::GrowBy; ++i) held.push_back(pool.GetPacket(0));
  EXPECT_EQ(pool.Count(), static_cast<std::size_t>(rt::TPacketPool::GrowBy));
  releaseAll(held);
}

// The pool never took a reference to an abandoned packet, so a refused size
// must not give one of its holder's back.
TEST(PacketPool, RefusedSizeLeavesAnAbandonedPacketsReferences) {
  platform::ManualClock clock(1000);
  platform::ScopedClock installed(clock);
  rt::TPacketPool pool;
  std::vector<rt::TSocketPacket*> held;
  for (int i = 0; i < rt::TPacketPool::GrowBy; ++i) held.push_back(pool.GetPacket(0));
  // One millisecond past the limit, so the refused call meets packets that still carry their
  // holders' references.
  clock.advance(rt::TPacketPool::AbandonedAfterMs + 1);
  EXPECT_THROW(pool.GetPacket(-1), rt::Error);
  for (rt::TSocketPacket* p : held) EXPECT_EQ(p->RefCount(), 1);
  releaseAll(held);
}

TEST(PacketPool, ClearFreesOnlyFreePackets) {
  rt::TPacketPool pool;
  rt::TSocketPacket* held = pool.GetPacket(2);
  // Ten packets exist here, nine of them free. The held one is only dropped from the pool, so the
  // test has to delete it itself.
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
        // Unique over all threads and rounds: thread 2 in round 5 writes 2 * 2000 + 5 = 4005, so
        // another value read back betrays a second writer.
        const int mark = t * rounds + i;
        packet->Write(&mark, sizeof mark);
        // Gives another thread the chance to overwrite the packet between the write and the check.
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
  // A thread holds one packet at a time, so the bound of 4 * 10 = 40 allows for one growth per
  // thread.
  EXPECT_LE(pool.Count(), static_cast<std::size_t>(threads) * rt::TPacketPool::GrowBy);
}

}  // namespace
