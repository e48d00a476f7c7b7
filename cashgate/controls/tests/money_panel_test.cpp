/*
 * Checks the amount panel at three levels: the split of an amount into column texts, the width
 * derived from the column count, and the pixels of the drawn rules.
 */
#include "cashgate/controls/money_panel.h"

#include <gtest/gtest.h>

#include "cashgate/controls/money_digits.h"
#include "platform/gui/system_colours.h"
#include "platform/gui/testing/widget_harness.h"

namespace cashgate {
namespace {

using Columns = std::vector<std::string>;

TEST(MoneyPanel, AmountsOverTheDigitColumns) {
  const struct {
    double money;
    int columns;
    bool capitals;
    Columns shown;
  } cases[] = {
      {1234.56, 10, false, {"", "", "", "", "1", "2", "3", "4", "5", "6"}},
      {0, 10, false, {"", "", "", "", "", "", "", "0", "0", "0"}},
      {-12.5, 6, false, {"", "-", "1", "2", "5", "0"}},
      {-12.5, 6, true, {"", "", "壹", "贰", "伍", "零"}},
      {1234.56, 10, true, {"", "", "", "", "壹", "贰", "叁", "肆", "伍", "陆"}},
      {0.005, 4, false, {"", "0", "0", "1"}},  // rounded half away from zero
      // More places than columns: every column says so rather than show a smaller amount.
      {123456.78, 6, false, Columns(6, kMoneyOverflow)},
      {-1234.5, 6, true, Columns(6, kMoneyOverflow)},
      {9999.99, 6, false, {"9", "9", "9", "9", "9", "9"}},
  };
  // Digits are right-aligned with two decimals, so 0 shows as 0, 0, 0. A minus sign takes a column
  // even with capitals, which leave it blank: -1234.5 has six digits but needs seven places and
  // overflows six columns, while 9999.99 just fits.
  for (const auto& c : cases) EXPECT_EQ(moneyColumns(c.money, c.columns, c.capitals), c.shown) << c.money;
}

TEST(MoneyPanel, AutoSizeFollowsTheColumns) {
  platform::testing::WithGuiApplication app;
  TLmMoneyPanel panel;
  EXPECT_EQ(panel.width(), 310);
  panel.SetLineNum(14);
  EXPECT_EQ(panel.width(), 310);
  panel.SetAutoSize(true);
  // Each column takes the line space plus 2: 50 + 14 * 26 + 1 = 415 here, and 22 a column once the
  // space is 20.
  EXPECT_EQ(panel.width(), 415);
  panel.SetLineSpace(20);
  EXPECT_EQ(panel.width(), 50 + 14 * 22 + 1);
}

TEST(MoneyPanel, RulesStandBeforeEachColumn) {
  platform::testing::WithGuiApplication app;
  TLmMoneyPanel panel;
  panel.SetMoney(1234.56);
  const QImage image = panel.renderImage();
  platform::testing::writeSnapshot(image, "money_panel");
  for (int column = 1; column <= panel.LineNum(); ++column) {
    // A rule is two pixels wide, dark with a light one to its right; columns count from 1.
    EXPECT_EQ(platform::testing::pixelAt(image, panel.ruleX(column), 40), platform::resolveColour(platform::cl3DDkShadow));
    EXPECT_EQ(platform::testing::pixelAt(image, panel.ruleX(column) + 1, 40), platform::resolveColour(platform::cl3DLight));
  }
  EXPECT_EQ(platform::testing::pixelAt(image, 100, 29), platform::resolveColour(platform::cl3DDkShadow));
}

}  // namespace
}  // namespace cashgate
