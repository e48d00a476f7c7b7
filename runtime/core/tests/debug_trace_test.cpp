// Trace lines as the network service and the configuration loader write them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/debug_output.h"
#include "runtime/core/debug_trace.h"

namespace rt {
namespace {

TEST(DebugTraceTest, ANumberChangesTheMarkAndLeadsTheText) {
  platform::DebugOutputCapture capture;
  DebugTrace("abc", 7);
  DebugTrace("abc");
  DebugTrace("", -2);
  EXPECT_THAT(capture.messages(), ::testing::ElementsAre("★ 7:abc", "☆ abc", "★ -2:"));
}

}  // namespace
}  // namespace rt
