/*
 * Tests the check that tries several hosts and picks a quick one, using loopback listeners, ports
 * that refuse or never answer, and a stalled name lookup. The check works in the background and
 * reports through messages posted to a window, which CheckWindow records in order. A test
 * therefore pumps the main loop before it reads that record. Much of the weight lies on ending a
 * run: by Stop, by the timer or by destroying the check.
 */
#include "cashgate/core/host_respond_check.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include "cashgate/core/bank_unit.h"
#include "platform/core/clock.h"
#include "platform/loop/test_main_loop.h"
#include "platform/net/tcp_listener.h"
#include "platform/net/tests/refusing_port.h"
#include "platform/net/tests/stalled_resolver.h"
#include "platform/net/tests/unanswered_port.h"

namespace cashgate {
namespace {

using platform::testing::refusingPort;

// wParam carries the state and lParam the host's key; messages about the run as a whole have key
// 0.
struct Posted {
  uint32_t msg;
  intptr_t state;
  intptr_t key;
  bool operator==(const Posted&) const = default;
};

class CheckWindow : public platform::MessageReceiver {
 public:
  platform::LResult handleMessage(uint32_t msg, platform::WParam wParam, platform::LParam lParam) override {
    posted.push_back({msg, wParam, lParam});
    return 0;
  }
  std::vector<Posted> forKey(intptr_t key) const {
    std::vector<Posted> out;
    for (const Posted& p : posted) {
      if (p.msg == WM_HOSTSTATE && p.key == key) out.push_back(p);
    }
    return out;
  }
  long count(uint32_t msg) const {
    return std::count_if(posted.begin(), posted.end(), [&](const Posted& p) { return p.msg == msg; });
  }
  std::vector<Posted> posted;
};

// The check is declared last and so destroyed first, while the window and loop it posts to still
// exist.
class HostCheck : public ::testing::Test {
 protected:
  HostCheck() {
    bankUnit().SocksParam = {};
    bankUnit().MoneyClient.SetSocksParam(&bankUnit().SocksParam);  // no proxy left from another test
    check.NotifyWnd = window.handle();
  }
  void runToEnd() {
    ASSERT_TRUE(loop.pumpUntil([&] { return !check.Running(); }));
    // The run can be over while its last messages still wait in the queue, so they are delivered
    // before a test looks at them.
    loop.processPending();
  }

  platform::TestMainLoop loop;
  platform::ScopedMainLoop useLoop{loop};
  CheckWindow window;
  THostRespondCheck check;
};

// The limit is the fastest connected response plus the tolerance, inclusive. With 30/60/90 it is
// 80, which keeps 60 and drops 90; with 10/61 it is 60, so 61 just misses. A timed-out host's
// response of 0 must not count as the fastest.
TEST(BestHost, CandidatesAreWithinToleranceOfTheFastest) {
  auto host = [](int32_t key, int16_t state, int64_t response) { return THostInfo{key, "h", 1, state, 1, response}; };
  const struct {
    const char* what;
    std::vector<THostInfo> hosts;
    std::vector<int32_t> keys;
  } cases[] = {
      {"30/60/90", {host(1, hsConnected, 90), host(2, hsConnected, 30), host(3, hsConnected, 60)}, {2, 3}},
      {"10/61", {host(1, hsConnected, 10), host(2, hsConnected, 61)}, {1}},
      {"edge at exactly 50", {host(1, hsConnected, 0), host(2, hsConnected, 50)}, {1, 2}},
      {"timed out hosts never count", {host(1, hsTimedOut, 0), host(2, hsConnected, 400)}, {2}},
      {"none connected", {host(1, hsTimedOut, 0), host(2, hsUntested, 0)}, {}},
      {"no hosts", {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(BestHostCandidates(c.hosts, 50), c.keys);
  }
}

TEST_F(HostCheck, HostListKeepsKeysUnique) {
  EXPECT_TRUE(check.AddHost(1, "127.0.0.1", 1));
  // A refused duplicate leaves the list as it was, so key 2 below still lands at index 1.
  EXPECT_FALSE(check.AddHost(1, "127.0.0.2", 2));
  EXPECT_EQ(check.LastError, "该主机信息已经存在");
  EXPECT_TRUE(check.AddHost(2, "127.0.0.2", 2));
  EXPECT_EQ(check.LastError, "");
  EXPECT_EQ(check.IndexOfKey(2), 1);
  EXPECT_EQ(check.IndexOfKey(9), -1);
  EXPECT_FALSE(check.GetHost(2).has_value());
  EXPECT_EQ(THostRespondCheck::StateText(6), "检测中断");
  EXPECT_EQ(THostRespondCheck::StateText(4), "未知状态");
  EXPECT_FALSE(check.GetBestHost().has_value());
}

TEST_F(HostCheck, LiveAndClosedPorts) {
  platform::TcpListener first, second;
  check.AddHost(1, "127.0.0.1", first.port());
  check.AddHost(2, "127.0.0.1", second.port());
  check.AddHost(3, "127.0.0.1", refusingPort());
  ASSERT_TRUE(check.Start(3, false));
  runToEnd();

  EXPECT_EQ(check.GetHost(0)->State, hsConnected);
  EXPECT_EQ(check.GetHost(1)->State, hsConnected);
  EXPECT_EQ(check.GetHost(2)->State, hsTimedOut);
  EXPECT_EQ(check.GetHost(2)->Attempts, 3);
  EXPECT_EQ(window.posted.front(), (Posted{WM_HOSTSTATE, hsStart, 0}));
  EXPECT_EQ(window.count(WM_HOSTFIRST), 1);
  EXPECT_EQ(window.forKey(1), (std::vector<Posted>{{WM_HOSTSTATE, hsTesting, 1}, {WM_HOSTSTATE, hsConnected, 1}}));
  const std::vector<Posted> closed = window.forKey(3);
  // Each attempt posts two messages, testing and its failure, so 3 * 2 + 1 = 7.
  ASSERT_EQ(closed.size(), 7u);  // three attempts, each failing, then the final time-out
  EXPECT_EQ(closed.back(), (Posted{WM_HOSTSTATE, hsTimedOut, 3}));
  // Both live ports answer from the same machine, so either may win.
  EXPECT_TRUE(check.BestIndex() == 0 || check.BestIndex() == 1);
  const auto best = check.GetBestHost();
  ASSERT_TRUE(best.has_value());
  EXPECT_NE(best->Key, 3);
}

TEST_F(HostCheck, StopEndsAHangingConnectAndLeavesOtherConnectsAlone) {
  platform::testing::UnansweredPort full;
  check.TimeOut = 30;
  check.AddHost(1, "127.0.0.1", full.port());
  check.Start(1, false);
  // Waits for the first message so that Stop meets a host under test and not a run that has yet to
  // begin.
  ASSERT_TRUE(loop.pumpUntil([&] { return !window.forKey(1).empty(); }));
  check.Stop();
  loop.processPending();
  EXPECT_FALSE(check.Running());
  EXPECT_EQ(window.posted.back(), (Posted{WM_HOSTSTOPPED, hsStopped, 0}));
  EXPECT_EQ(check.GetHost(0)->Attempts, 1);
  EXPECT_NE(check.GetHost(0)->State, hsConnected);

  // Stopping the check must not make later connects of the library give up.
  platform::TcpListener live;
  bankUnit().MoneyClient.Connect("127.0.0.1", live.port(), 2000);
  EXPECT_TRUE(bankUnit().MoneyClient.Connected());
  bankUnit().MoneyClient.Disconnect();
}

// A closing window stops the check: a resolver that never answers must not hold it.
TEST_F(HostCheck, StopEndsAStalledNameLookup) {
  platform::testing::StalledResolver resolver;
  check.TimeOut = 30;
  check.AddHost(1, "stalled.test", 7000);
  check.Start(1, false);
  ASSERT_TRUE(loop.pumpUntil([&] { return !window.forKey(1).empty(); }));
  const auto started = std::chrono::steady_clock::now();
  check.Stop();
  // Far below the time-out of 30 set above, so waiting out the lookup would fail here.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
  EXPECT_FALSE(check.Running());
}

TEST_F(HostCheck, StartStopStartAndDestroyWhileRunning) {
  platform::TcpListener live;
  const uint16_t closed = refusingPort();
  check.AddHost(1, "127.0.0.1", live.port());
  check.AddHost(2, "127.0.0.1", closed);
  check.AddHost(3, "127.0.0.1", closed);
  for (int i = 0; i < 20; ++i) {
    // Stop runs only in every third round, so other rounds call Start while the previous run may
    // still be going.
    check.Start(3, i % 2 == 0);
    if (i % 3 == 0) check.Stop();
    check.Running();
  }
  check.Stop();
  EXPECT_FALSE(check.Running());
  check.Stop();  // idle: nothing to do
  // A check destroyed in mid-run (the login window closing) joins its threads and timer.
  for (int i = 0; i < 5; ++i) {
    THostRespondCheck transient;
    transient.NotifyWnd = window.handle();
    transient.AddHost(1, "127.0.0.1", live.port());
    transient.AddHost(2, "127.0.0.1", closed);
    transient.Start(2, true);
  }
  // Messages from the destroyed checks may still be queued; they are delivered while the window is
  // alive.
  loop.processPending();
}

TEST_F(HostCheck, TimerStopsTheRun) {
  platform::ManualClock clock;
  platform::ScopedClock useClock(clock);
  platform::testing::UnansweredPort full;
  check.TimeOut = 30;
  check.AddHost(1, "127.0.0.1", full.port());
  check.Start(1, true);
  // With TimeOut at 30 the run ends at 31,000 ms: nothing at 30,999, then the stop one millisecond
  // later. The manual clock spares the test the real wait.
  clock.advance(30999);
  loop.processPending();
  EXPECT_EQ(window.count(WM_HOSTSTOPPED), 0);
  clock.advance(1);
  ASSERT_TRUE(loop.pumpUntil([&] { return window.count(WM_HOSTSTOPPED) == 1; }));
  EXPECT_FALSE(check.Running());
}

}  // namespace
}  // namespace cashgate
