// The platform's plain message box: buttons and icon by the MB_ flags, the
// text as it stands, wrapped inside the box with margins.
#include "platform/gui/message_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>

#include "platform/gui/testing/widget_harness.h"
#include "platform/window/dialog_seam.h"

namespace platform {
namespace {

class MessageBoxTest : public ::testing::Test, public testing::WithGuiApplication {};

// Each row pairs a flag combination with what Qt should show for it. The last row names no button
// flag at all and still expects Ok, because MB_OK is zero.
TEST_F(MessageBoxTest, TheFlagsGiveTheButtonsAndTheIcon) {
  const struct {
    int32_t flags;
    QMessageBox::StandardButtons buttons;
    QMessageBox::Icon icon;
  } cases[] = {
      {MB_OK, QMessageBox::Ok, QMessageBox::NoIcon},
      {MB_OKCANCEL | MB_ICONWARNING, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Warning},
      {MB_YESNO | MB_ICONQUESTION, QMessageBox::Yes | QMessageBox::No, QMessageBox::Question},
      {MB_YESNOCANCEL | MB_ICONERROR, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Critical},
      {MB_ICONINFORMATION | MB_TOPMOST, QMessageBox::Ok, QMessageBox::Information},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flags);
    const auto box = MakeMessageBox("文本", "标题", c.flags);
    EXPECT_EQ(box->standardButtons(), c.buttons);
    EXPECT_EQ(box->icon(), c.icon);
    EXPECT_EQ(box->windowTitle(), "标题");
    // The masked bit is turned into a bool, so the rows without MB_TOPMOST also check that the
    // hint is absent.
    EXPECT_EQ(box->windowFlags().testFlag(Qt::WindowStaysOnTopHint), (c.flags & MB_TOPMOST) != 0);
  }
}

TEST_F(MessageBoxTest, ALongTextWrapsInsideTheBoxWithMarginsAndMarkupShowsAsItStands) {
  const std::string path = "/home/trader/Users/trader1/Loanwell/exports/融资申请.2026.03.<旧>.xlsx";
  const std::string text = "[" + path + "]文件导出失败!\n原因:文件[" + path + "]无法写入,目录不存在或没有写入权限。";
  const auto box = MakeMessageBox(text, "客户端", MB_ICONERROR);
  box->show();
  // Delivers the pending show and layout events; the sizes measured below are not settled before
  // that.
  QApplication::processEvents();

  // Qt gives its internal text label this object name. A missing label ends the test here, since
  // the checks below dereference it.
  const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->textFormat(), Qt::PlainText);
  EXPECT_EQ(label->text().toStdString(), text);
  EXPECT_TRUE(label->wordWrap());
  // Narrower than the screen, the text a margin away from the right edge.
  EXPECT_LT(box->width(), QApplication::primaryScreen()->availableGeometry().width());
  // The label's geometry is relative to its parent, so it is shifted by the parent's origin within
  // the box. A label at x 60, 300 wide, in a parent at x 10 ends at 369, and the box must then be
  // at least 377 wide.
  const QRect shown = label->geometry().translated(label->parentWidget()->mapTo(box.get(), QPoint()));
  EXPECT_LE(shown.right(), box->width() - 8);
  // The line break in the text accounts for two lines only, so a height of three shows that
  // wrapping took place.
  EXPECT_GE(label->height(), 3 * label->fontMetrics().height());
  testing::writeSnapshot(testing::render(*box), "message_box_wrapped");
}

}  // namespace
}  // namespace platform
