/*
 * Drives ConnectRace with a fake connector and a manual clock, so link outcomes and the passing of
 * race time are decided by the test. Each case gives the connector an outcome per host, builds a
 * race over hosts numbered from 0 and calls run(), which blocks; anything that must happen
 * meanwhile goes through the hooks. The result is then checked against the connections the fake
 * kept, which show that losing links were closed. Link threads report on their own schedule, so
 * the cases wait on the race's counters rather than assume an order.
 */
#include "runtime/network/connect_race.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/core/clock.h"
#include "runtime/network/tests/fake_connector.h"

namespace rt {
namespace {

using testing::FakeConnector;
using testing::LinkOutcome;

std::vector<RaceHost> hosts(int count) {
  std::vector<RaceHost> list;
  // The position doubles as the host index, so a result's hostIndex can be used directly with
  // fake_->made(). The addresses are never dialled, because the fake connector looks at the index
  // alone.
  for (int i = 0; i < count; ++i) list.push_back({i, "127.0.0.1", 1000 + i, 3000});
  return list;
}

// Waits (bounded) for something another thread does.
template <typename Predicate>
bool eventually(Predicate done) {
  // Sleeps in real time, up to 2000 steps of 1 ms, because link threads progress even while the
  // manual clock stands still. The condition is asked once more after the loop, so a change during
  // the last sleep still counts.
  for (int i = 0; i < 2000 && !done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return done();
}

class ConnectRaceTest : public ::testing::Test {
 protected:
  // Declared before the ScopedClock that refers to it, so it is destroyed after it.
  platform::ManualClock clock_;
  platform::ScopedClock scoped_{clock_};
  // Must be held by a shared_ptr: connector() calls shared_from_this(), and the returned function
  // keeps the fake alive for link threads that outlast the test body.
  std::shared_ptr<FakeConnector> fake_ = std::make_shared<FakeConnector>();
};

TEST_F(ConnectRaceTest, FirstLinkToConnectWinsEvenWhenAnotherConnectsBeforeThePoll) {
  for (int i = 0; i < 3; ++i) fake_->set(i, LinkOutcome::WaitsForGate);
  ConnectRace race(hosts(3), {3000, false, 200, 3}, fake_->connector());
  bool opened = false;
  RaceHooks hooks;
  hooks.betweenPolls = [&] {
    // The hook may run at many polls, but the gates have to open in one go, between two polls.
    if (opened) return;
    opened = true;
    // Position 2 connects first, position 0 right after, both before the next poll.
    fake_->open(2);
    // Waiting for the count to reach 1 before opening host 0 fixes the order; opening both gates
    // at once would let either thread connect first.
    ASSERT_TRUE(eventually([&] { return race.activeCount() == 1; }));
    fake_->open(0);
    ASSERT_TRUE(eventually([&] { return race.activeCount() == 2; }));
  };
  RaceResult result = race.run(hooks);
  ASSERT_TRUE(result.connection);
  EXPECT_EQ(result.hostIndex, 2);
  EXPECT_TRUE(fake_->made(0)->closed());
  EXPECT_FALSE(fake_->made(2)->closed());

  // A link that connects after the race closes its own connection and counts nothing.
  fake_->open(1);
  // made(1) is null until the link thread has built its connection, so the null test has to come
  // before closed().
  ASSERT_TRUE(eventually([&] { return fake_->made(1) && fake_->made(1)->closed(); }));
  EXPECT_EQ(race.activeCount(), 2);
  EXPECT_EQ(race.failedCount(), 0);
}

// In both rows the expected text belongs to host 1, so swapping the outcomes shows that the error
// follows the link and not the kind of failure.
TEST_F(ConnectRaceTest, AllHostsFailingEndsTheRaceWithTheLastLinkError) {
  struct Case {
    LinkOutcome first, second;
    const char* error;
  } cases[] = {
      {LinkOutcome::Fails, LinkOutcome::TimesOut, kLinkTimeOutText},
      {LinkOutcome::TimesOut, LinkOutcome::Fails, kLinkFailedText},
  };
  for (const Case& c : cases) {
    // A new fake for each row keeps connections and outcomes of the previous row out of this one.
    auto fake = std::make_shared<FakeConnector>();
    fake->set(0, c.first);
    fake->set(1, c.second);
    ConnectRace race(hosts(2), {3000, false, 200, 2}, fake->connector());
    // The clock never moves: only the failures can end this race.
    RaceResult result = race.run();
    EXPECT_FALSE(result.connection);
    EXPECT_EQ(result.hostIndex, -1);
    EXPECT_EQ(result.linkError, c.error);
    EXPECT_EQ(race.failedCount(), 2);
  }
}

TEST_F(ConnectRaceTest, HostThatDidNotRaceMakesAFailedRaceLastTheFullTimeOut) {
  fake_->set(0, LinkOutcome::Fails);
  // Two hosts in the group, one raced: failures never reach the host count.
  ConnectRace race(hosts(1), {3000, false, 200, 2}, fake_->connector());
  const uint32_t start = clock_.tickMs();
  RaceHooks hooks;
  // Each poll moves the clock by 500 ms, so the 3000 ms time-out is reached after six polls.
  hooks.betweenPolls = [&] { clock_.advance(500); };
  RaceResult result = race.run(hooks);
  EXPECT_FALSE(result.connection);
  EXPECT_GE(clock_.tickMs() - start, 3000u);
  EXPECT_EQ(result.linkError, kLinkFailedText);
}

// Hosts 0, 2 and 3 connect and host 1 fails, so pick is offered a count of 3 and its answer
// indexes the connected links, not the hosts: a draw of 1 gives host 2.
TEST_F(ConnectRaceTest, RandomModeTakesTheDrawnLinkAmongTheConnectedInRaceOrder) {
  struct Case {
    int draw;
    int expectedHost;
  } cases[] = {{0, 0}, {1, 2}, {2, 3}};
  for (const Case& c : cases) {
    auto fake = std::make_shared<FakeConnector>();
    fake->set(0, LinkOutcome::Connects);
    fake->set(1, LinkOutcome::Fails);
    fake->set(2, LinkOutcome::Connects);
    fake->set(3, LinkOutcome::Connects);
    ConnectRace race(hosts(4), {3000, true, 200, 4}, fake->connector());
    int drawnFrom = 0;
    RaceHooks hooks;
    hooks.pick = [&](int count) {
      drawnFrom = count;
      return c.draw;
    };
    RaceResult result = race.run(hooks);
    ASSERT_TRUE(result.connection);
    EXPECT_EQ(drawnFrom, 3);
    EXPECT_EQ(result.hostIndex, c.expectedHost);
    // Host 1 is left out because it failed, and made(1) would be null.
    for (int host : {0, 2, 3}) EXPECT_EQ(fake->made(host)->closed(), host != c.expectedHost) << host;
  }
}

TEST_F(ConnectRaceTest, RandomModeWaitsRandomTimeOutForMoreLinksBeforeTakingTheOnlyOne) {
  fake_->set(0, LinkOutcome::WaitsForGate);
  fake_->set(1, LinkOutcome::Connects);
  ConnectRace race(hosts(2), {3000, true, 200, 2}, fake_->connector());
  int polls = 0;
  RaceHooks hooks;
  hooks.betweenPolls = [&] {
    // Polls before the first connection are not counted, as the 200 ms wait starts with it; at 50
    // ms a poll that makes at least four.
    if (race.activeCount() > 0) ++polls;
    clock_.advance(50);
  };
  RaceResult result = race.run(hooks);
  ASSERT_TRUE(result.connection);
  EXPECT_EQ(result.hostIndex, 1);
  EXPECT_GE(polls, 4);  // 200 ms of polls after the first connection
  // The link thread of host 0 is still blocked on its gate; opening it with false lets the thread
  // end with a refusal.
  fake_->open(0, false);
}

TEST_F(ConnectRaceTest, AbortEndsTheRaceWithoutAWinnerAndClosesConnections) {
  fake_->set(0, LinkOutcome::Connects);
  fake_->set(1, LinkOutcome::Connects);
  // A third host of the group never races, so only abort can end this race.
  ConnectRace race(hosts(2), {3000, true, 5000, 3}, fake_->connector());
  RaceHooks hooks;
  // An active count of 2 means both connectors have returned, so made(0) and made(1) are not null
  // below.
  hooks.abort = [&] { return race.activeCount() == 2; };
  RaceResult result = race.run(hooks);
  EXPECT_FALSE(result.connection);
  EXPECT_TRUE(fake_->made(0)->closed());
  EXPECT_TRUE(fake_->made(1)->closed());
}

}  // namespace
}  // namespace rt
