/*
 * Checks the status window from its arithmetic up, then two message box helpers. The layout and
 * line-breaking functions are tested alone with fixed line heights and widths; the window tests
 * then drive ShowStatus step by step and read back visibility, bar and lines. The box test answers
 * and records the dialogs through a seam, so it can compare what each helper passed on.
 */
#include "cashgate/controls/message_status.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "cashgate/controls/message_boxes.h"
#include "cashgate/controls/status_layout.h"
#include "platform/gui/testing/widget_harness.h"
#include "platform/window/recording_dialog_seam.h"

namespace cashgate {
namespace {

TEST(MessageStatus, HeightFollowsTheLinesAndTheBar) {
  const struct {
    int lines;
    std::optional<int> bar;
    int height, textTop;
  } cases[] = {
      {1, std::nullopt, 12 + 40, 20},
      {3, std::nullopt, 36 + 40, 20},
      {0, std::nullopt, 12 + 40, 20},  // no text still takes a line
      {1, 18, 18 + 12 + 40, 17 + 18 + 3},
      {3, 18, 18 + 36 + 40, 17 + 18 + 3},
  };
  // The lines are 12 high and 40 is margin. Three lines with an 18 high bar give 18 + 36 + 40 =
  // 94, and the bar pushes the text top from 20 to 38.
  for (const auto& c : cases) {
    const StatusLayout layout = statusLayout(12, c.lines, c.bar);
    EXPECT_EQ(layout.clientHeight, c.height) << c.lines;
    EXPECT_EQ(layout.textTop, c.textTop) << c.lines;
  }
}

TEST(MessageStatus, TextBreaksAtItsBreaksAndAtTheWidth) {
  auto width = [](std::string_view text) { return static_cast<int>(text.size()); };  // a byte a pixel
  using Lines = std::vector<std::string>;
  EXPECT_EQ(statusLines("", 10, width), Lines{""});
  // "\r\n" counts as one break, and the final "\r" starts no empty fourth line.
  EXPECT_EQ(statusLines("ab\r\ncd\nef\r", 10, width), (Lines{"ab", "cd", "ef"}));
  EXPECT_EQ(statusLines("abcdefghij", 4, width), (Lines{"abcd", "efgh", "ij"}));
  // Each character is 3 bytes in UTF-8, so two take 6 of the 7 pixels and the seventh stays
  // unused.
  EXPECT_EQ(statusLines("正在初始化", 7, width), (Lines{"正在", "初始", "化"}));  // never inside a character
}

TEST(MessageStatus, StepsShowTheTextAndTheBarAndTheLastOneCloses) {
  platform::testing::WithGuiApplication app;
  TMessageStatus status;
  QWidget& window = status.Window();
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_NEAR(window.windowOpacity(), 0.9, 0.01);
  EXPECT_EQ(window.width(), 270);

  status.ShowStatus("正在读取银行列表", 0, 100, true);
  EXPECT_TRUE(window.isVisible());
  EXPECT_FALSE(status.BarVisible());  // position 0 lights nothing yet
  const int oneLine = window.height();
  status.ShowStatus("第一步\r\n第二步\r\n第三步", 40, 100, true);
  EXPECT_TRUE(status.BarVisible());
  EXPECT_EQ(status.BarPercent(), 40);
  EXPECT_EQ(status.Lines().size(), 3u);
  EXPECT_GT(window.height(), oneLine + 18);
  platform::testing::writeSnapshot(platform::testing::render(window), "message_status");

  status.ShowStatus("", 100, 100, false);  // not closing: the full bar
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(status.BarPercent(), 100);
  status.ShowStatus("", 100, 100, true);
  EXPECT_FALSE(window.isVisible());

  TMessageStatus textOnly;
  // A maximum of 0 means there is no progress to show: the bar stays hidden at position 50, and
  // the closing flag does not hide the window.
  textOnly.ShowStatus("只有文字", 50, 0, true);
  EXPECT_TRUE(textOnly.Window().isVisible());
  EXPECT_FALSE(textOnly.BarVisible());
}

TEST(MessageStatus, DraggedByAnyPointOfItsBody) {
  platform::testing::WithGuiApplication app;
  TMessageStatus status;
  status.ShowStatus("拖动", 0, 0, false);
  QWidget& window = status.Window();
  window.move(100, 100);
  QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(30, 20));
  // The pointer moves by (50, 30) from the press at (30, 20), so the window must go from (100,
  // 100) to (150, 130).
  platform::testing::dragTo(window, QPoint(80, 50));
  QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(80, 50));
  EXPECT_EQ(window.pos(), QPoint(150, 130));
}

TEST(MessageBoxes, BothOrdersShowTheSameBox) {
  platform::RecordingDialogSeam dialogs;
  platform::ScopedDialogSeam seam(dialogs);
  // Only one answer is queued, so the second box gets the seam's default.
  dialogs.answer({platform::IDYES});
  EXPECT_EQ(MessageBoxTC("确认出金?", "系统提示", platform::MB_ICONQUESTION | platform::MB_YESNO), platform::IDYES);
  // This helper takes the flags before the title; the recorded request shows that each still lands
  // in its own place.
  EXPECT_EQ(MessageBoxTF("密码错误", platform::MB_ICONERROR, "系统提示"), dialogs.defaultAnswer);
  const auto requests = dialogs.requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1].what, platform::RecordingDialogSeam::What::MessageBox);
  EXPECT_EQ(requests[1].text, "密码错误");
  EXPECT_EQ(requests[1].title, "系统提示");
  EXPECT_EQ(requests[1].number, platform::MB_ICONERROR);
}

}  // namespace
}  // namespace cashgate
