// The speed test against servers on 127.0.0.1: two listening, one closed
// port, one without an address.
#include "cashgate/settings/speed_test.h"

#include <gtest/gtest.h>

#include <regex>

#include "cashgate/core/tests/bank_test_support.h"
#include "platform/core/text_to_number.h"
#include "platform/loop/test_main_loop.h"
#include "platform/net/tcp_listener.h"
#include "platform/net/tests/refusing_port.h"
#include "testbed/proxy/proxy_server.h"

namespace cashgate {
namespace {

using Row = SpeedTest::Row;

// Every reading is a few milliseconds after the one before.
class SteppingClock : public platform::Clock {
 public:
  // fetch_add returns the value before the addition, so the readings run 7, 14, 21 and no two are
  // equal. The counter is atomic so that threads can read the clock at once, and mutable because
  // this method is const.
  uint32_t tickMs() const override { return tick_.fetch_add(7) + 7; }
  platform::LocalTime localNow() const override { return {}; }
  void sleepMs(uint32_t) override {}

 private:
  mutable std::atomic<uint32_t> tick_{0};
};

class SpeedTestRun : public ::testing::Test {
 protected:
  SpeedTestRun() {
    // SocksParam is shared by the whole program. It is cleared here and again in the destructor,
    // so the proxy that one test sets cannot reach another.
    bankUnit().SocksParam = {};
    // The ports are those of the members below, which exist by the time this body runs. Server 2
    // has a blank address, and the port of server 4 has a space before it that must not reach the
    // table.
    bank.writeIni("[MoneyServer]\r\nCount=4\r\n"
                  "[MoneyServer1]\r\nServerName=甲\r\nServerIP=127.0.0.1\r\nPort=" + std::to_string(first.port()) + "\r\n"
                  "[MoneyServer2]\r\nServerName=无地址\r\nServerIP= \r\nPort=9\r\n"
                  "[MoneyServer3]\r\nServerName=丙\r\nServerIP=127.0.0.1\r\nPort=" + std::to_string(closed) + "\r\n"
                  "[MoneyServer4]\r\nServerName=丁\r\nServerIP=127.0.0.1\r\nPort= " + std::to_string(second.port()) + "\r\n");
    test.OnTestingChanged = [this](bool testing) { changes.push_back(testing); };
    test.LoadServers("MoneyServer");
  }
  ~SpeedTestRun() override { bankUnit().SocksParam = {}; }
  // Results arrive through the main loop, so it has to be pumped. A failed ASSERT leaves only this
  // helper; the calling test goes on.
  void runToEnd() { ASSERT_TRUE(loop.pumpUntil([&] { return !test.Testing(); })); }
  std::string port(const platform::TcpListener& l) const { return std::to_string(l.port()); }

  testing::BankFolder bank;  // its clock stands still: every connect takes under a millisecond
  platform::TestMainLoop loop;
  platform::ScopedMainLoop useLoop{loop};
  platform::TcpListener first, second;
  uint16_t closed = platform::testing::refusingPort();
  // Declared after the loop and the listeners, so it is destroyed while they still exist.
  SpeedTest test;
  std::vector<bool> changes;
};

TEST_F(SpeedTestRun, EveryServerReportsIntoItsOwnRow) {
  ASSERT_EQ(test.RowCount(), 4);
  // Before a run the attempts, response and state are empty.
  EXPECT_EQ(test.GetRow(1), (Row{"2", "无地址", "", "9", "", "", ""}));
  test.Start();
  runToEnd();
  // The clock does not move, so the measured time is 0 and is shown as "<1 ms".
  EXPECT_EQ(test.GetRow(0), (Row{"1", "甲", "127.0.0.1", port(first), "1", "<1 ms", "连接成功"}));
  EXPECT_EQ(test.GetRow(1), (Row{"2", "无地址", "", "9", "", "", ""})) << "no address, no test";
  // A refused connect is tried three times and then given the same state as a timeout.
  EXPECT_EQ(test.GetRow(2), (Row{"3", "丙", "127.0.0.1", std::to_string(closed), "3", "<1 ms", "连接超时"}));
  EXPECT_EQ(test.GetRow(3), (Row{"4", "丁", "127.0.0.1", port(second), "1", "<1 ms", "连接成功"}));
  EXPECT_EQ(changes, (std::vector<bool>{true, false})) << "the run ends when every server answered or gave up";

  // Again: the same hosts, tested anew.
  test.Start();
  // Three of the four servers have an address. A second start that added to the old hosts would
  // make six.
  EXPECT_EQ(test.Check().HostCount(), 3);
  runToEnd();
  EXPECT_EQ(test.GetRow(2)[SpeedTest::colState], "连接超时");
  EXPECT_EQ(test.GetRow(3)[SpeedTest::colState], "连接成功");
}

TEST_F(SpeedTestRun, ResponseTimesInMilliseconds) {
  SteppingClock clock;
  platform::ScopedClock useClock(clock);
  test.Start();
  runToEnd();
  // Row 1 has no address and so no response time.
  for (int row : {0, 2, 3}) {
    const std::string shown = test.GetRow(row)[SpeedTest::colResponse];
    // The pattern rejects both "<1 ms" and a time of zero.
    EXPECT_TRUE(std::regex_match(shown, std::regex("[1-9][0-9]* ms"))) << shown;
  }
}

TEST_F(SpeedTestRun, StopMarksTheServersStillUnderTest) {
  testbed::ProxyServer proxy;
  proxy.delay(second.port(), 20000);  // the proxy keeps this connect waiting
  bankUnit().SocksParam.UseSocks = true;
  bankUnit().SocksParam.SocksPort = proxy.port();
  // It has to outlast the wait below, or the delayed server would give up before Stop is called.
  test.Check().TimeOut = 30;
  test.Start();
  // Waits for a mixed state: one server connected, one failed, one still busy. Only then does Stop
  // have both finished and unfinished rows to deal with.
  ASSERT_TRUE(loop.pumpUntil([&] {
    return test.GetRow(0)[SpeedTest::colState] == "连接成功" && test.GetRow(2)[SpeedTest::colState] == "连接超时" &&
           test.GetRow(3)[SpeedTest::colState] == "正在检测";
  }));
  test.Stop();
  // Stop replaces the attempts and the time as well as the state.
  EXPECT_EQ(test.GetRow(3), (Row{"4", "丁", "127.0.0.1", port(second), "---", "---", "检测中断"}));
  EXPECT_EQ(test.GetRow(0)[SpeedTest::colState], "连接成功") << "a finished server keeps its result";
  EXPECT_FALSE(test.Testing());
  // Runs whatever was already queued. A late result must not overwrite the interrupted state.
  loop.processPending();
  EXPECT_EQ(test.GetRow(3)[SpeedTest::colState], "检测中断");
}

TEST_F(SpeedTestRun, APortThatIsNoNumberStopsTheStart) {
  // Start takes the servers in order: the blank port passes as 0, 80a throws, and server 3 is
  // never reached.
  bank.writeIni("[MoneyServer]\r\nCount=3\r\n[MoneyServer1]\r\nServerName=甲\r\nServerIP=127.0.0.1\r\nPort=\r\n"
                "[MoneyServer2]\r\nServerName=乙\r\nServerIP=127.0.0.1\r\nPort=80a\r\n"
                "[MoneyServer3]\r\nServerName=丙\r\nServerIP=127.0.0.1\r\nPort=1\r\n");
  test.LoadServers("MoneyServer");
  EXPECT_THROW(test.Start(), platform::ConvertError);
  ASSERT_EQ(test.Check().HostCount(), 1) << "the server before it is in the check";
  EXPECT_EQ(test.Check().GetHost(0)->Port, 0) << "a blank port is port 0";
  EXPECT_FALSE(test.Check().Running());
  // The exception comes before the run is announced, so a window that follows OnTestingChanged
  // never sees a start without an end.
  EXPECT_TRUE(changes.empty());
}

}  // namespace
}  // namespace cashgate
