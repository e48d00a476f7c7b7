/*
 * Renders a TKxLabelGrid, a caption cell and a value cell separated by a rule, and checks its
 * pixels, text position, repaints and child layout. At the default 250 × 28 with all sides framed,
 * column 0 is the frame, 1 to 100 the caption, 101 the rule, and the value starts at 102. Text is
 * located by its dark pixels, so the checks leave room for differences between fonts.
 */
#include <gtest/gtest.h>

#include "controls/frame_controller.h"
#include "controls/label_grid.h"
#include "controls/tests/paint_counter.h"
#include "platform/gui/custom_panel.h"
#include "platform/gui/testing/widget_harness.h"

using platform::testing::pixelAt;
using platform::testing::render;

namespace {

// The frame's grey level is 128, above the limit of 100 used when looking for text, so neither
// frame nor rule is mistaken for a letter.
constexpr platform::TColor kValueColour = 0xFFFFFF, kCaptionColour = 0xF0F0F0, kFrame = 0x808080;

class LabelGridTest : public ::testing::Test, platform::testing::WithGuiApplication {
 protected:
  LabelGridTest() {
    host.resize(300, 60);
    // The host is the Qt parent and deletes the grid, so the fixture has no cleanup of its own.
    grid = new TKxLabelGrid(&host);
    grid->move(10, 10);
    grid->setCaption("仓单编号");
    grid->SetValue("ZC2024");
  }
  // The columns where the value's text has dark pixels, left to right; the rows likewise.
  static std::pair<int, int> darkColumns(const QImage& image, int fromX) {
    int first = -1, last = -1;
    for (int x = fromX; x < image.width() - 1; ++x)
      for (int y = 1; y < image.height() - 1; ++y)
        if (qGray(image.pixel(x, y)) < 100) {
          if (first < 0) first = x;
          last = x;
        }
    return {first, last};
  }
  static std::pair<int, int> darkRows(const QImage& image, int fromX) {
    int first = -1, last = -1;
    for (int y = 1; y < image.height() - 1; ++y)
      for (int x = fromX; x < image.width() - 1; ++x)
        if (qGray(image.pixel(x, y)) < 100) {
          if (first < 0) first = y;
          last = y;
          // One dark pixel is enough to count the row.
          break;
        }
    return {first, last};
  }
  platform::CustomPanel host;
  TKxLabelGrid* grid;
};

TEST_F(LabelGridTest, CaptionCellRuleValueCellAndFrame) {
  EXPECT_EQ(grid->size(), QSize(250, 28));
  const QImage image = render(*grid);
  EXPECT_EQ(pixelAt(image, 50, 2), kCaptionColour);
  EXPECT_EQ(pixelAt(image, 101, 14), kFrame) << "the rule at CaptionWidth + 1";
  EXPECT_EQ(pixelAt(image, 102, 3), kValueColour);
  EXPECT_EQ(pixelAt(image, 245, 25), kValueColour);
  // One probe for each side: left, top, right and bottom.
  for (auto [x, y] : {std::pair(0, 14), std::pair(50, 0), std::pair(249, 14), std::pair(200, 27)})
    EXPECT_EQ(pixelAt(image, x, y), kFrame) << x << "," << y;
}

TEST_F(LabelGridTest, DisabledShowsItsColourBehindTheValueOnly) {
  grid->setDisabledColor(0xE0E0E0);
  grid->setEnabled(false);
  const QImage image = render(*grid);
  // The probe is near the cell's top right corner, clear of the left-aligned text.
  EXPECT_EQ(pixelAt(image, 240, 3), 0xE0E0E0u);
  EXPECT_EQ(pixelAt(image, 50, 2), kCaptionColour);
}

TEST_F(LabelGridTest, WithoutCaptionCellOnlyTheValueShows) {
  grid->setCaptionWidth(0);
  const QImage image = render(*grid);
  // CaptionWidth + 1 would put the rule at column 1, so this pixel shows that the rule is dropped
  // as well.
  EXPECT_EQ(pixelAt(image, 1, 2), kValueColour) << "no rule and no tinted cell";
  EXPECT_EQ(pixelAt(image, 101, 2), kValueColour);
  EXPECT_EQ(pixelAt(image, 0, 2), kFrame);
}

TEST_F(LabelGridTest, SidesDecideTheFrameAndMoveTheValue) {
  // Measured with the left side still on; removing that one-pixel side must move the text by
  // exactly one column.
  const int withLeft = darkColumns(render(*grid), 103).first;
  grid->setFrameSides({sdTop, sdRight, sdBottom});
  QImage image = render(*grid);
  EXPECT_EQ(darkColumns(image, 103).first, withLeft - 1);
  EXPECT_EQ(pixelAt(image, 0, 14), kCaptionColour);
  grid->setFrameSides({});
  image = render(*grid);
  for (auto [x, y] : {std::pair(50, 0), std::pair(249, 14), std::pair(200, 27)})
    EXPECT_NE(pixelAt(image, x, y), kFrame) << x << "," << y;
  EXPECT_EQ(pixelAt(image, 101, 14), kFrame) << "the rule stays";
}

TEST_F(LabelGridTest, ValueLayoutPlacesTheText) {
  const auto [top, bottom] = darkRows(render(*grid), 103);
  // Without this guard a blank cell would return -1 and make the later limits meaningless.
  ASSERT_GE(top, 0);
  // Rows 0 to 27 are centred when first and last add up to 27; a difference of 4 means two pixels
  // off centre.
  EXPECT_LE(std::abs((top + bottom) - 27), 4) << "centred: rows " << top << "-" << bottom;
  grid->setValueLayout(tlBottom);
  EXPECT_GE(darkRows(render(*grid), 103).second, 23);
  grid->setValueLayout(tlTop);
  EXPECT_LE(darkRows(render(*grid), 103).first, 6);
  grid->setValueAlignment(platform::TAlignment::taRightJustify);
  const int last = darkColumns(render(*grid), 103).second;
  // 250 - 2 - 10 = 238 is the edge the text may not reach, so 237 is the last allowed column. Five
  // columns of slack cover the blank space beside a glyph.
  EXPECT_TRUE(last <= 250 - 2 - 10 - 1 && last >= 250 - 2 - 10 - 6) << "right margin 10 inside 2: " << last;
}

TEST_F(LabelGridTest, RepaintsOnlyForAChange) {
  PaintCounter paints(*grid);
  // All three values are the ones already in force, so none may cause a paint.
  grid->SetValue("ZC2024");
  grid->setCaptionWidth(100);
  grid->setFrameColor(kFrame);
  EXPECT_EQ(paints.paintsSinceLastCall(), 0);
  grid->SetValue("ZC2025");
  EXPECT_EQ(paints.paintsSinceLastCall(), 1);
  grid->setCaption("合同编号");
  EXPECT_EQ(paints.paintsSinceLastCall(), 1);
}

TEST_F(LabelGridTest, ChildrenFillTheValueCellAndFollowTheSides) {
  auto* child = new platform::Control(grid);
  child->setAlign(platform::TAlign::alClient);
  // The child starts behind the rule at 102 and stops before the right frame: 250 - 1 - 102 = 147
  // wide and 28 - 2 = 26 high.
  EXPECT_EQ(child->geometry(), QRect(102, 1, 250 - 1 - 102, 26));
  grid->setFrameSides({sdTop});
  // Without left, right and bottom sides it gains one pixel at each: it starts at 101, is 149 wide
  // and 27 high.
  EXPECT_EQ(child->geometry(), QRect(101, 1, 250 - 101, 27));
}

TEST_F(LabelGridTest, TakesAFrameControllersColoursByName) {
  TKxFrameController controller;
  controller.setFrameColor(0x0000FF);
  controller.setDisabledColor(0x00FFFF);
  controller.setChangeSides(false);
  // The colours were set beforehand, so attaching alone must hand them over. With ChangeSides off
  // the grid keeps its own sides.
  grid->setFrameController(&controller);
  EXPECT_EQ(grid->frameColor(), 0x0000FFu);
  EXPECT_EQ(grid->disabledColor(), 0x00FFFFu);
  EXPECT_EQ(grid->frameSides(), TSides::all());
}

}  // namespace
