// The message dialog on screen: how tall it grows with its text, that every
// line is painted, what Ctrl+C copies, and the skin's colours.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

#include <string>

#include "controls/bit_btn.h"
#include "platform/gui/modal_run.h"
#include "platform/gui/system_colours.h"
#include "platform/gui/testing/widget_harness.h"
#include "platform/gui/work_area.h"
#include "shell/core/tests/skinned_host.h"
#include "shell/dialogs/dialog_entry.h"
#include "shell/dialogs/message_dialog.h"

namespace shell {
namespace {

using platform::testing::pixelAt;

// The message area's own colour when no skin is set. rowsHoldText takes every other colour for
// text, so the two layout tests work only without a host that recolours the panel.
constexpr platform::TColor kMessagePanel = 0xF7F7F7;

// The break stands before each line but the first, so the text has exactly count lines: lines(2)
// has one break. The coloured part in each line makes the layout handle markup as well as plain
// text.
std::string lines(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += (i > 1 ? "<BR>第" : "第") + std::to_string(i) + "行<RED>消息</C>";
  return text;
}

// True when some pixel of the rows differs from the panel: a line stands there.
bool rowsHoldText(const QImage& picture, int top, int height) {
  // The rows are clipped to the picture, so a caller may pass a height that reaches past the
  // bottom to mean all the rest. A range wholly outside holds no text.
  for (int y = std::max(0, top); y < std::min(picture.height(), top + height); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (pixelAt(picture, x, y) != kMessagePanel) return true;
  return false;
}

class MessageDialogLayout : public ::testing::Test, platform::testing::WithGuiApplication {
 protected:
  // A work area that does not start at the screen's corner, as with a panel at the top left.
  platform::ScopedWorkArea workArea_{QRect(60, 40, 900, 500)};
};

// Line count and line height are known only after show(), so the expected sizes are worked out
// from the measured height and hold for whatever font the machine has.
TEST_F(MessageDialogLayout, FourLinesKeepTheDesignHeightAndEveryLineIsPainted) {
  Tfrm_Dialog dialog(platform::DialogKind::Info, lines(4), 0);
  dialog.show();

  ASSERT_EQ(dialog.lineCount(), 4);
  const int text = 4 * (dialog.lineHeight() + 4);
  // What the design height leaves for the message: 147 - 4 - 41 - 4 = 98 pixels.
  const int area = Tfrm_Dialog::kHeight - 4 - 41 - 4;
  // The window grows only when the text is taller than that. Lines of 16 pixels take 4 * 20 = 80
  // and the height stays 147; lines of 24 take 4 * 28 = 112, so it becomes 147 + 14 + 6 = 167.
  const int expectedHeight = Tfrm_Dialog::kHeight + (area < text ? text - area + 6 : 0);
  EXPECT_EQ(dialog.height(), expectedHeight);
  EXPECT_EQ(dialog.width(), Tfrm_Dialog::kWidth);
  EXPECT_FALSE(dialog.messageScrolls());
  // Centred in the work area.
  EXPECT_EQ(dialog.x(), 60 + (900 - dialog.width()) / 2);
  // At the design height this is 40 + (500 - 147) / 2 = 216. Leaving out the work area's own top
  // would give 176.
  EXPECT_EQ(dialog.y(), 40 + (500 - dialog.height()) / 2);

  const QImage& picture = dialog.messagePicture();
  // The block of lines is centred in the picture and starts 3 pixels lower.
  const int top = (picture.height() - text) / 2 + 3;
  for (int line = 0; line < 4; ++line)
    EXPECT_TRUE(rowsHoldText(picture, top + line * (dialog.lineHeight() + 4), dialog.lineHeight())) << line;
  // Everything below the fourth line must be bare panel, which would expose a line painted twice
  // or too low.
  EXPECT_FALSE(rowsHoldText(picture, top + 4 * (dialog.lineHeight() + 4), picture.height()));
  platform::testing::writeSnapshot(platform::testing::render(dialog), "message_dialog_4_lines");
}

TEST_F(MessageDialogLayout, SixtyLinesStopAtTheWorkAreaAndScrollWithEveryLinePainted) {
  Tfrm_Dialog dialog(platform::DialogKind::Warning, lines(60), 0);
  dialog.show();

  ASSERT_EQ(dialog.lineCount(), 60);
  // The height stops at that of the work area, and the top then coincides with the area's top.
  EXPECT_EQ(dialog.height(), 500);
  EXPECT_EQ(dialog.geometry().top(), 40);
  EXPECT_TRUE(dialog.messageScrolls());
  // The button bar stays inside the window.
  EXPECT_LE(dialog.yesOrOkButton()->mapTo(&dialog, QPoint(0, dialog.yesOrOkButton()->height())).y(),
            dialog.height());

  const QImage& picture = dialog.messagePicture();
  const int step = dialog.lineHeight() + 4;
  // The picture keeps its full height although the window is capped, so lines that are scrolled
  // out of sight can be checked too.
  EXPECT_EQ(picture.height(), 60 * step + 6);
  // Starting at 6 agrees with the centring formula of the four-line test: a picture 6 pixels
  // taller than its text gives 6 / 2 + 3 = 6.
  for (int line = 0; line < 60; ++line) EXPECT_TRUE(rowsHoldText(picture, 6 + line * step, dialog.lineHeight())) << line;
  platform::testing::writeSnapshot(platform::testing::render(dialog), "message_dialog_60_lines");
}

TEST(MessageDialogCopyTest, CtrlCCopiesThePlainTextBetweenTwoFrames) {
  platform::testing::ensureGuiApplication();
  const std::string markup = "<RED>失败</C>!<BR>原因";
  const std::string frame(30, '=');
  // Colour tags vanish, a break becomes a carriage return and line feed, and no line end follows
  // the closing frame.
  EXPECT_EQ(DialogCopyText(markup), frame + "\r\n失败!\r\n原因\r\n" + frame);

  // Emptied first, so that text left by an earlier copy cannot satisfy the check.
  QApplication::clipboard()->clear();
  platform::ScopedModalRunner runner([](platform::Form& dialog) {
    // Shift is held as well: a further modifier must not keep Ctrl+C from copying.
    QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QApplication::sendEvent(dialog.focusWidget() ? dialog.focusWidget() : &dialog, &copy);
    return platform::mrOk;
  });
  ShowErrorDialog(markup);
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), DialogCopyText(markup));
}

TEST(MessageDialogSkinTest, TakesTheSkinsColoursAndSkinsItsButtons) {
  platform::testing::ensureGuiApplication();
  // Each surface gets a colour of its own, so a single pixel tells which layer was painted there.
  // The host is declared before the dialog and so outlives it.
  testing::SkinnedHost skinned(R"(<?xml version="1.0"?>
<skins><scheme id="default">
  <color id="dialog.frame" rgb="200,0,0"/>
  <color id="dialog.panel.frame" rgb="0,200,0"/>
  <color id="dialog.panel.msg" rgb="250,250,200"/>
  <color id="dialog.panel.bottom" rgb="0,0,200"/>
  <color id="common.kxbutton.start" rgb="255,255,0"/>
  <style id="common.kxbutton.height" value="21"/>
</scheme></skins>)");
  Tfrm_Dialog dialog(platform::DialogKind::Question, "确认<RED>退出系统</C>吗?", 0);
  dialog.show();
  const QImage image = platform::testing::render(dialog);
  platform::testing::writeSnapshot(image, "message_dialog_skinned");

  // The four points go from the outside in: the outer frame, the panel's frame, the message area,
  // and the button bar near the bottom left.
  EXPECT_EQ(pixelAt(image, 0, 0), platform::rgb(200, 0, 0));
  EXPECT_EQ(pixelAt(image, 2, 2), platform::rgb(0, 200, 0));
  EXPECT_EQ(pixelAt(image, 10, 10), platform::rgb(250, 250, 200));
  EXPECT_EQ(pixelAt(image, 5, dialog.height() - 5), platform::rgb(0, 0, 200));
  EXPECT_EQ(dialog.yesOrOkButton()->color(), platform::rgb(255, 255, 0));
  EXPECT_EQ(dialog.cancelButton()->height(), 21);
  EXPECT_TRUE(dialog.cancelButton()->frameHotTrack());
}

// The same four points as in the skinned test, now with the dialog's built-in colours; its buttons
// are 25 high where the skin asked for 21.
TEST(MessageDialogSkinTest, WithoutAHostTheDialogKeepsItsOwnColours) {
  platform::testing::ensureGuiApplication();
  Tfrm_Dialog dialog(platform::DialogKind::Success, "成功", 0);
  dialog.show();
  const QImage image = platform::testing::render(dialog);
  EXPECT_EQ(pixelAt(image, 0, 0), platform::clGray);
  EXPECT_EQ(pixelAt(image, 2, 2), platform::clWhite);
  EXPECT_EQ(pixelAt(image, 10, 10), kMessagePanel);
  EXPECT_EQ(pixelAt(image, 5, dialog.height() - 5), platform::rgb(0xDD, 0xDD, 0xDD));
  EXPECT_EQ(dialog.yesOrOkButton()->height(), 25);
}

}  // namespace
}  // namespace shell
