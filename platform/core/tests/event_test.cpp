/*
 * Checks that an auto-reset event lets one wait through for each set, while a manual-reset event
 * stays set until reset.
 */
#include "platform/core/event.h"

#include <gtest/gtest.h>

#include <thread>

namespace platform {
namespace {

TEST(Event, AutoResetWakesOnceManualStaysSet) {
  Event autoEvent(Event::Reset::Auto);
  std::thread t([&] { autoEvent.set(); });
  // Passes whether the thread sets the event before or during the wait.
  EXPECT_TRUE(autoEvent.wait(5000));
  t.join();
  EXPECT_FALSE(autoEvent.wait(0));

  Event manual(Event::Reset::Manual, true);
  EXPECT_TRUE(manual.wait(0));
  EXPECT_TRUE(manual.wait(0));
  manual.reset();
  EXPECT_FALSE(manual.wait(1));
}

}  // namespace
}  // namespace platform
