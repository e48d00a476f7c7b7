/*
 * Checks that a manual clock moves its tick count and local time together, and that a ScopedClock
 * holds only within its scope.
 */
#include "platform/core/clock.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(ManualClock, AdvanceCarriesOverMidnightAndMonthEnd) {
  ManualClock clock(0xFFFFFF00u, {2024, 2, 29, 23, 59, 59, 900});
  // 0x200 is 512 ms: 59.900 s becomes 60.412 s and carries into 1 March.
  clock.advance(0x200);
  EXPECT_EQ(clock.tickMs(), 0x100u);  // wrapped
  LocalTime t = clock.localNow();
  EXPECT_EQ(t.year, 2024);
  EXPECT_EQ(t.month, 3);
  EXPECT_EQ(t.day, 1);
  EXPECT_EQ(t.hour, 0);
  EXPECT_EQ(t.second, 0);
  EXPECT_EQ(t.millisecond, 412);
}

TEST(ManualClock, InstalledClockIsTheOneInForce) {
  ManualClock fake(42);
  {
    ScopedClock scope(fake);
    EXPECT_EQ(tickMs(), 42u);
  }
  EXPECT_NE(&clock(), &fake);
}

}  // namespace
}  // namespace platform
