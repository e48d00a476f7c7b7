/*
 * Checks a memo placed at (100, 40) on a shown panel. The label tests move, space and hide its
 * bound label; the text test counts a length limit in GBK bytes against typed, inserted and
 * already present text.
 */
#include "cashgate/controls/kx_memo.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "platform/gui/custom_panel.h"
#include "platform/gui/testing/widget_harness.h"

namespace cashgate {
namespace {

// The application base is constructed before the members, as a Qt widget such as host needs an
// application object first.
class KxMemoTest : public ::testing::Test, platform::testing::WithGuiApplication {
 protected:
  KxMemoTest() {
    host.resize(400, 200);
    memo = new TKxMemo(&host);
    memo->setGeometry(100, 40, 200, 60);
    memo->setCaption("备注");
    host.show();
    QApplication::setActiveWindow(&host);
  }
  platform::CustomPanel host;
  TKxMemo* memo;
};

TEST_F(KxMemoTest, LabelStandsLeftAtTopPlusFourAndFollowsItsSpacing) {
  TBoundLabel* label = memo->boundLabel();
  EXPECT_EQ(label->y(), 44);
  EXPECT_EQ(label->x() + label->width() + 8, 100);
  memo->setLabelSpacing(20);
  EXPECT_EQ(label->x() + label->width() + 20, 100);
  memo->SetLabelPosition(lpAbove);
  EXPECT_EQ(label->y(), 40 - label->height() - 20);
  memo->setLabelVisible(false);
  EXPECT_FALSE(label->isVisible());
}

TEST_F(KxMemoTest, TextStopsAtItsLengthInGbkBytesNeverInsideACharacter) {
  memo->setMaxLength(5);
  memo->setFocus();
  QTest::keyClicks(memo, "ab");
  // "ab" and 中 take 2 + 2 of the 5 bytes, so 文 would end at 6 and is dropped; the free byte later
  // takes "c".
  memo->insertPlainText("中文字");
  EXPECT_EQ(memo->text(), "ab中");
  memo->insertPlainText("c");
  EXPECT_EQ(memo->text(), "ab中c");
  memo->setMaxLength(3);
  EXPECT_EQ(memo->text(), "ab") << "a shorter limit cuts the text";
}

}  // namespace
}  // namespace cashgate
