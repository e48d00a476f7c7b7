// The wait window's nesting, its tip and picture, and that only the program
// can close it.
#include <gtest/gtest.h>

#include <QPointer>

#include <string>
#include <vector>

#include "platform/gui/testing/widget_harness.h"
#include "platform/gui/work_area.h"
#include "shell/wait/wait_animation.h"
#include "shell/wait/wait_window.h"

namespace shell {
namespace {

// The window and its nesting count belong to the whole program, so each test ends by hiding all
// levels; otherwise the next could start with a count above 0.
class WaitWindowTest : public ::testing::Test, platform::testing::WithGuiApplication {
 protected:
  ~WaitWindowTest() override { HideWaitWindow(true); }
  platform::testing::FakeTimers timers_;
  platform::ScopedWorkArea workArea_{QRect(40, 20, 800, 600)};
};

struct NestingCase {
  const char* name;
  const char* steps;  // s: show, h: hide, a: hide all
  bool visible;
  int level;
  bool firstWindowStays;  // the window of the first show is still the one
};

void PrintTo(const NestingCase& c, std::ostream* out) { *out << c.name; }

class WaitNestingTable : public WaitWindowTest, public ::testing::WithParamInterface<NestingCase> {};

TEST_P(WaitNestingTable, ShowsAndHidesByLevel) {
  const NestingCase& c = GetParam();
  QPointer<TfrmWait> first;
  for (const char* step = c.steps; *step; ++step) {
    if (*step == 's') ShowWaitWindow("正在登录...", -1);
    if (*step == 'h') HideWaitWindow(false);
    if (*step == 'a') HideWaitWindow(true);
    // Only the first step records the window. In "shs" it is freed by the hide, the QPointer turns
    // null, and the window of the second show does not count as the same.
    if (!first && step == c.steps) first = WaitWindow();
  }
  EXPECT_EQ(WaitWindow() != nullptr, c.visible);
  if (WaitWindow()) EXPECT_TRUE(WaitWindow()->isVisible());
  EXPECT_EQ(WaitNesting(), c.level);
  // A run that starts with h never had a first window to compare.
  if (c.steps[0] == 's') EXPECT_EQ(!first.isNull() && first == WaitWindow(), c.firstWindowStays);
}

INSTANTIATE_TEST_SUITE_P(Steps, WaitNestingTable,
                         ::testing::Values(NestingCase{"Show", "s", true, 1, true},
                                           NestingCase{"ShowShowHide", "ssh", true, 1, true},
                                           NestingCase{"ShowShowHideHide", "sshh", false, 0, false},
                                           NestingCase{"ShowShowHideAll", "ssa", false, 0, false},
                                           NestingCase{"HideAfterHideAllDoesNothing", "ssah", false, 0, false},
                                           NestingCase{"HideWithoutWindow", "h", false, 0, false},
                                           NestingCase{"ShowAfterTheEndMakesANewWindow", "shs", true, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WaitWindowTest, ASecondShowReplacesTheTipAndAdvancesOnePicture) {
  ShowWaitWindow("正在连接<BLUE>交易服务器</C>...", -1);
  TfrmWait* window = WaitWindow();
  ASSERT_NE(window, nullptr);
  // ShowWaitWindow itself advances one picture: 9 + 1 = 10, and 11 after the second show.
  EXPECT_EQ(window->animationFrame(), TWaitAnimation::kFirstFrame + 1);
  // Centred in the work area: x = 40 + 448 / 2 = 264 and y = 20 + 529 / 2 = 284, with the half
  // pixel dropped.
  EXPECT_EQ(window->geometry(), QRect(40 + (800 - 352) / 2, 20 + (600 - 71) / 2, 352, 71));
  platform::testing::writeSnapshot(platform::testing::render(*window), "wait_window");

  ShowWaitWindow("正在登录...", -1);
  EXPECT_EQ(WaitWindow(), window);
  EXPECT_EQ(window->tip(), "正在登录...");
  EXPECT_EQ(window->animationFrame(), TWaitAnimation::kFirstFrame + 2);

  // One tick of the animation timer takes the picture from 11 to (11 + 1) % 12 = 0.
  timers_.advance(TWaitAnimation::kFrameMs);
  EXPECT_EQ(window->animationFrame(), 0) << "after the last picture comes the first";
}

TEST_F(WaitWindowTest, TheUserCannotCloseIt) {
  ShowWaitWindow("请稍候", -1);
  TfrmWait* window = WaitWindow();
  // close() sends a close event, which closeEvent ignores while mayClose_ is false; close() then
  // returns false.
  EXPECT_FALSE(window->close());
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(WaitWindow(), window);
  // One hide takes the count from 1 to 0, and the window is deleted without going through close().
  HideWaitWindow(false);
  EXPECT_EQ(WaitWindow(), nullptr);
}

}  // namespace
}  // namespace shell
