#include "runtime/core/trade_date_time.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/core/clock.h"
#include "platform/core/date_time.h"

namespace {

constexpr double kMs = 1.0 / platform::kMsPerDay;

TEST(TradeDateTime, StartsAtLocalTimeAndAdvancesWithTheTick) {
  platform::ManualClock clock(5000, {2026, 5, 6, 10, 0, 0, 0});
  platform::ScopedClock installed(clock);
  rt::TTradeDateTime trade;
  const double start = platform::EncodeDateTime({2026, 5, 6, 10, 0, 0, 0});
  EXPECT_NEAR(trade.GetDateTime(), start, kMs / 2);
  clock.advance(1500);
  EXPECT_NEAR(trade.GetDateTime(), start + 1500 * kMs, kMs / 2);
}

TEST(TradeDateTime, TickWrapStillGivesTheTrueElapsedTime) {
  platform::ManualClock clock(0xFFFFFC18u);  // 1000 ms before the wrap
  platform::ScopedClock installed(clock);
  rt::TTradeDateTime trade;
  trade.SetDateTime(46000.5);
  clock.setTick(2000);  // 3000 ms later, across the wrap
  EXPECT_NEAR(trade.GetDateTime(), 46000.5 + 3000 * kMs, kMs / 2);
}

// Run under the thread sanitizer: base and tick always travel together.
TEST(TradeDateTime, SetOnOneThreadReadOnAnother) {
  platform::ManualClock clock(0);
  platform::ScopedClock installed(clock);
  rt::TTradeDateTime trade;
  trade.SetDateTime(100);
  std::thread writer([&] {
    for (int i = 1; i <= 2000; ++i) {
      clock.setTick(static_cast<uint32_t>(i) * 1000);
      trade.SetDateTime(100 + i);
    }
  });
  bool torn = false;
  for (int i = 0; i < 2000; ++i) {
    const double value = trade.GetDateTime();
    // Elapsed since the last set is below a second, so the value stays within its day.
    const double fraction = value - static_cast<int64_t>(value);
    torn = torn || fraction > 0.5;
  }
  writer.join();
  EXPECT_FALSE(torn);
}

}  // namespace
