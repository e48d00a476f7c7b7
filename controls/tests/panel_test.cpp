/*
 * Checks the painting and layout of panels, a container, a move panel and an HTML label. Most
 * tests set a few properties, render the control to an image with rgbImage and compare single
 * pixels, or the rows a colour occupies, with expected values. Layout tests read the geometry of
 * an aligned child instead. Expected label sizes are measured with a canvas in the label's own
 * font, so they do not depend on one font's metrics. The PanelTest cases share a small gradient
 * panel on a green parent, rebuilt for each test.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "controls/colour_tags.h"
#include "controls/container.h"
#include "controls/html_label.h"
#include "controls/move_panel.h"
#include "controls/panel.h"
#include "platform/gui/form.h"
#include "platform/gui/system_colours.h"
#include "platform/gui/testing/widget_harness.h"

using platform::TColor;
using platform::testing::pixelAt;

namespace {

// kRow is a marker, not a colour: its top byte is set, and the border test replaces it with the
// background of the row being checked.
constexpr TColor kParent = 0x00FF00, kBorder = 0xC68A52, kStart = 0xFFFFFF, kStop = 0xFFE3BD, kRow = 0xFFFFFFFF;

QImage rgbImage(platform::Control& control) {
  // Renders the control itself, so it need not be shown. One common format keeps the pixel reads
  // alike.
  return control.renderImage().convertToFormat(QImage::Format_RGB32);
}

// Rows of pixels in colour: first and last, or -1 when none.
std::pair<int, int> rowsOf(const QImage& image, TColor colour) {
  // Matches are exact, so blended glyph edges do not count. Callers check first against a lower
  // bound, which -1 fails when the colour is absent.
  int first = -1, last = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (pixelAt(image, x, y) == colour) {
        if (first < 0) first = y;
        last = y;
      }
  return {first, last};
}

class PanelTest : public ::testing::Test, platform::testing::WithGuiApplication {
 protected:
  // parent is a member and so is built before SetUp runs; the application a QWidget needs must
  // already exist by then, from the base class, which is constructed before any member.
  void SetUp() override {
    platform::testing::ensureGuiApplication();
    parent.setColor(kParent);
    parent.resize(300, 200);
    // Belongs to parent, which deletes it.
    panel = new TKxPanel(&parent);
    panel->resize(40, 20);
    panel->setVisualStyle(vsGradient);
  }
  platform::Control parent;
  TKxPanel* panel;
};

TEST_F(PanelTest, GradientWithoutBevelsHasNoBorderOrCorners) {
  panel->setBevelOuter(platform::TBevelCut::bvNone);
  // Rounding is asked for on purpose: without a bevel it must have no effect, so columns 0 and 39
  // hold the gradient too, not the parent's green.
  panel->setRoundStyle(rtTop | rtBottom);
  const QImage image = rgbImage(*panel);
  for (int x = 0; x < 40; ++x) {
    EXPECT_EQ(pixelAt(image, x, 0), kStart) << x;
    EXPECT_EQ(pixelAt(image, x, 19), kStop) << x;
  }
}

// Where each direction puts its start and stop colours, on a 40 by 20 panel without border.
TEST_F(PanelTest, GradientDirections) {
  panel->setBevelOuter(platform::TBevelCut::bvNone);
  panel->setGradientColorStart(0x000000);
  panel->setGradientColorStop(0xFFFFFF);
  EXPECT_EQ(panel->gradientDirection(), platform::gdHorizontalEnd);
  constexpr TColor S = 0x000000, E = 0xFFFFFF;
  // Between them: step of steps, each channel truncated.
  const auto grey = [](int step, int steps) {
    // Integer division drops the fraction: grey(9, 19) is 2295 / 19 = 120.8, so level 120;
    // grey(20, 39) is level 130.
    const auto level = static_cast<uint8_t>(255 * step / steps);
    return platform::rgb(level, level, level);
  };
  struct Case {
    const char* name;
    platform::TGradientDirection direction;
    TColor topLeft, topRight, bottomLeft, bottomRight, topMiddle, middleLeft, middle;
  };
  // Steps count from the first pixel to the last: 19 down the 20 rows, 39 across the 40 columns,
  // 39 + 19 = 58 along a diagonal. Going down, a pixel's step is x + y, so (20, 9) has 29; going
  // up it is x + 19 - y, so the same pixel has 30. Horizontal and vertical name the colour bands:
  // gdHorizontalEnd runs from top to bottom.
  const Case cases[] = {
      {"top to bottom", platform::gdHorizontalEnd, S, S, E, E, S, grey(9, 19), grey(9, 19)},
      {"from top and bottom to the middle", platform::gdHorizontalCenter, S, S, S, S, S, E, E},
      {"left to right", platform::gdVerticalEnd, S, E, S, E, grey(20, 39), S, grey(20, 39)},
      {"from left and right to the middle", platform::gdVerticalCenter, S, S, S, S, E, S, E},
      {"down the diagonal", platform::gdDiagonalDown, S, grey(39, 58), grey(19, 58), E, grey(20, 58), grey(9, 58),
       grey(29, 58)},
      {"up the diagonal", platform::gdDiagonalUp, grey(19, 58), E, S, grey(39, 58), grey(39, 58), grey(10, 58),
       grey(30, 58)},
      {"rings to the middle", platform::gdSquareBox, S, S, S, S, S, S, E},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    panel->setGradientDirection(c.direction);
    const QImage image = rgbImage(*panel);
    EXPECT_EQ(pixelAt(image, 0, 0), c.topLeft);
    EXPECT_EQ(pixelAt(image, 39, 0), c.topRight);
    EXPECT_EQ(pixelAt(image, 0, 19), c.bottomLeft);
    EXPECT_EQ(pixelAt(image, 39, 19), c.bottomRight);
    EXPECT_EQ(pixelAt(image, 20, 0), c.topMiddle);
    EXPECT_EQ(pixelAt(image, 0, 9), c.middleLeft);
    EXPECT_EQ(pixelAt(image, 20, 9), c.middle);
  }
}

TEST_F(PanelTest, BorderSidesAndCornersNeedingBothSides) {
  struct Case {
    const char* name;
    TSides sides;
    TRoundStyle round;
    TColor topLeft, insideTopLeft, bottomLeft, topRight;
  };
  // A corner is cut only where both of its sides are drawn: the parent shows at (0, 0) and the
  // outline passes through (1, 1). With one side missing, the remaining line runs straight to the
  // edge, as at (0, 19) and (39, 0) in the last row.
  const Case cases[] = {
      {"top corners rounded", TSides::all(), rtTop, kParent, kBorder, kBorder, kParent},
      {"bottom only: no corner has both sides", {sdBottom}, rtTop | rtBottom, kRow, kRow, kBorder, kRow},
      {"left and top: only the top-left corner", {sdLeft, sdTop}, rtTop | rtBottom, kParent, kBorder, kBorder,
       kBorder},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    panel->SetBorderSides(c.sides);
    panel->setRoundStyle(c.round);
    const QImage image = rgbImage(*panel);
    // kRow: the background of that row, as in the middle of the panel.
    const auto expect = [&](int x, int y, TColor want) {
      EXPECT_EQ(pixelAt(image, x, y), want == kRow ? pixelAt(image, 20, y) : want) << x << "," << y;
    };
    expect(0, 0, c.topLeft);
    expect(1, 1, c.insideTopLeft);
    expect(0, 19, c.bottomLeft);
    expect(39, 0, c.topRight);
  }
  platform::testing::writeSnapshot(rgbImage(*panel), "panel_gradient");
}

TEST_F(PanelTest, BorderWidthRingShowsTheColourAndTheBorderSitsInside) {
  panel->setBorderWidth(3);
  panel->setColor(0x0000FF);
  const QImage image = rgbImage(*panel);
  // Points of the 3-pixel ring on a 40 by 20 panel: columns 0 to 2 and 37 to 39, rows 0 to 2 and
  // 17 to 19. The border line follows directly inside, at columns 3 and 36 and rows 3 and 16.
  for (auto [x, y] : {std::pair{0, 0}, {2, 10}, {39, 19}, {37, 17}, {20, 2}})
    EXPECT_EQ(pixelAt(image, x, y), 0x0000FFu) << x << "," << y;
  EXPECT_EQ(pixelAt(image, 3, 10), kBorder);
  EXPECT_EQ(pixelAt(image, 36, 10), kBorder);
  EXPECT_EQ(pixelAt(image, 20, 3), kBorder);
  EXPECT_EQ(pixelAt(image, 20, 16), kBorder);
}

TEST_F(PanelTest, DisabledCaptionInBorderColourAndClassicLook) {
  panel->resize(120, 30);
  panel->setCaption("WM");
  panel->setEnabled(false);
  const auto [first, last] = rowsOf(rgbImage(*panel), kBorder);
  EXPECT_GT(last, 5) << "caption rows painted in the border colour";
  panel->setVisualStyle(vsClassic);
  // Enabled again, so the classic look is first read in its normal state and disabled separately
  // below.
  panel->setEnabled(true);
  const QImage classic = rgbImage(*panel);
  EXPECT_EQ(pixelAt(classic, 0, 0), 0xFFFFFFu) << "raised bevel highlight";
  EXPECT_EQ(pixelAt(classic, 119, 29), 0xA0A0A0u) << "raised bevel shadow";
  EXPECT_EQ(pixelAt(classic, 60, 2), kParent) << "the parent's colour";
  panel->setEnabled(false);
  // rowsOf gives -1 when no grey is found, so asking for more than 0 also proves that some was
  // painted.
  EXPECT_GT(rowsOf(rgbImage(*panel), platform::resolveColour(platform::clGrayText)).first, 0)
      << "a disabled classic caption is grey";
}

TEST_F(PanelTest, ChildrenAlignInsideBordersAndCorners) {
  panel->resize(100, 60);
  panel->setRoundStyle(rtTop | rtBottom);
  auto* child = new platform::Control(panel);
  child->setAlign(platform::TAlign::alClient);
  // With rounded corners the child keeps 2 pixels away on all sides: 100 - 4 by 60 - 4.
  EXPECT_EQ(child->geometry(), QRect(2, 2, 96, 56));
  panel->SetBorderSides({sdLeft});
  panel->setRoundStyle(0);
  // With square corners just the drawn side takes room: 1 pixel on the left and none elsewhere.
  EXPECT_EQ(child->geometry(), QRect(1, 0, 99, 60));
  panel->setBorderWidth(3);
  // BorderWidth applies to all four sides and adds to the drawn one: left 3 + 1, width 100 - 4 - 3
  // = 93, height 60 - 6 = 54.
  EXPECT_EQ(child->geometry(), QRect(4, 3, 93, 54));
}

// Opens the resize rule to the test.
class ResizingPanel : public TKxPanel {
 public:
  using TKxPanel::ResizeRepaintRegion;
  using TKxPanel::TKxPanel;
};

TEST(PanelResize, RepaintsOnlyTheBorderStripsWithoutFullRepaint) {
  platform::testing::ensureGuiApplication();
  ResizingPanel panel;
  panel.resize(100, 40);
  const QRegion whole(0, 0, 100, 40);
  // The argument is the size before the resize; the panel already has the new one, here 100 by 40.
  EXPECT_EQ(panel.ResizeRepaintRegion({80, 40}), whole) << "FullRepaint is on by default";
  panel.setFullRepaint(false);
  panel.setBorderWidth(2);
  struct Case { const char* name; QSize before; QRegion repainted; };
  // With BorderWidth 2 the border strip is 4 pixels wide. Growing from 80 to 100 must erase the
  // old right border, so the region starts at 80 - 4 = 76; shrinking from 120 just needs the new
  // border, from 100 - 4 = 96. Growing from 30 rows to 40 adds the strip from 30 - 4 = 26 down.
  const Case cases[] = {
      {"grown wider: from the old right border on", {80, 40}, QRegion(76, 0, 24, 40)},
      {"narrower: from the new right border on", {120, 40}, QRegion(96, 0, 4, 40)},
      {"taller and wider", {80, 30}, QRegion(76, 0, 24, 40) + QRegion(0, 26, 100, 14)},
  };
  for (const Case& c : cases) EXPECT_EQ(panel.ResizeRepaintRegion(c.before), c.repainted) << c.name;
  panel.setCaption("x");
  EXPECT_EQ(panel.ResizeRepaintRegion({80, 40}), whole) << "a caption moves with the size";
  // The caption would force a full repaint by itself, so it goes before the gradient is tried.
  panel.setCaption("");
  panel.setVisualStyle(vsGradient);
  EXPECT_EQ(panel.ResizeRepaintRegion({100, 30}), whole) << "a gradient follows the height";
  EXPECT_EQ(panel.ResizeRepaintRegion({80, 40}), QRegion(76, 0, 24, 40)) << "top to bottom it keeps to the rows";
  panel.setGradientDirection(platform::gdVerticalEnd);
  EXPECT_EQ(panel.ResizeRepaintRegion({80, 40}), whole) << "left to right it follows the width";
}

TEST(Container, FrameWidthInsideChosenSidesAndStretchedPicture) {
  platform::testing::ensureGuiApplication();
  TKxContainer container;
  container.setFrameSides({sdLeft, sdTop});
  auto* child = new platform::Control(&container);
  child->setAlign(platform::TAlign::alClient);
  // The container starts at 250 by 150 with a frame 10 wide, taken off the left and top sides
  // alone.
  EXPECT_EQ(child->geometry(), QRect(10, 10, 240, 140));
  child->hide();
  container.setFrameWidth(4);
  EXPECT_EQ(child->geometry(), QRect(10, 10, 240, 140)) << "a hidden child is not laid out";
  child->show();
  EXPECT_EQ(child->geometry(), QRect(4, 4, 246, 146)) << "showing it lays it out";
  // One red and one blue pixel: stretched over the container, the left end must be red and the
  // right end blue. (1, 1) lies within the 4-pixel frame.
  QImage picture(2, 1, QImage::Format_RGB32);
  picture.setPixel(0, 0, qRgb(255, 0, 0));
  picture.setPixel(1, 0, qRgb(0, 0, 255));
  container.setPicture(picture);
  int paints = 0;
  // Draws nothing, so the picture's pixels stay as they are; it just counts how often one
  // rendering calls it.
  container.OnPaint = [&](platform::Canvas&) { ++paints; };
  const QImage image = rgbImage(container);
  EXPECT_EQ(pixelAt(image, 1, 1), platform::clRed) << "over the frame area too";
  EXPECT_EQ(pixelAt(image, 248, 148), platform::clBlue);
  EXPECT_EQ(paints, 1);
}

TEST(MovePanel, DraggingMovesTheWindowItSitsOn) {
  platform::testing::ensureGuiApplication();
  platform::Form form;
  auto* body = new platform::Control(&form);
  body->setGeometry(0, 0, 200, 100);
  auto* title = new TKxMovePanel(body);
  EXPECT_EQ(title->tag(), 99);
  EXPECT_EQ(title->geometry(), QRect(0, 0, 200, 100)) << "fills its parent";
  form.resize(200, 100);
  form.move(100, 100);
  form.show();
  // Read back rather than taken as (100, 100), because a window system may place the window
  // elsewhere.
  const QPoint start = form.pos();
  QTest::mousePress(title, Qt::LeftButton, {}, QPoint(5, 5));
  platform::testing::dragTo(*title, QPoint(25, 15));
  QTest::mouseRelease(title, Qt::LeftButton, {}, QPoint(25, 15));
  EXPECT_EQ(form.pos(), start + QPoint(20, 10));
  EXPECT_EQ(body->pos(), QPoint(0, 0)) << "the parent panel stays put";
}

class HtmlLabelTest : public ::testing::Test, platform::testing::WithGuiApplication {
 protected:
  void SetUp() override { platform::testing::ensureGuiApplication(); }
  static int lineHeight(const platform::CanvasFont& font) {
    // The one-pixel image is just a device to measure on; nothing is drawn.
    QImage scratch(1, 1, QImage::Format_RGB32);
    platform::Canvas canvas(scratch);
    canvas.font() = font;
    return canvas.textHeight("|");
  }
};

TEST_F(HtmlLabelTest, AutoSizeKeepsEveryBrokenLineInside) {
  TKxHTMLLabel label;
  label.setCaption("A<BR>B<BR>C<BR><RED>D");
  const int h = lineHeight(label.textFont());
  // Four lines with a gap of 4 between neighbours, so three gaps. With h = 12 the label is 60 high
  // and the last line starts at 3 * 16 = 48.
  EXPECT_EQ(label.height(), 4 * h + 3 * 4);
  EXPECT_EQ(label.plainText(), "A\r\nB\r\nC\r\nD");
  const auto [first, last] = rowsOf(rgbImage(label), platform::clRed);
  EXPECT_GE(first, 3 * (h + 4)) << "the last line is where a break puts it";
  EXPECT_LT(last, label.height()) << "and not cut off";
}

// A label as high as its lines shows every glyph whole: a lost top row
// turns 自 into 目, 平 into 半, 两 into 内, 不 into 小 and 入 into 人.
TEST_F(HtmlLabelTest, EveryLineShowsWholeGlyphs) {
  const std::string caption = "<RED>自平两不入<BR>自平两不入";
  const auto redPixels = [](const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) count += pixelAt(image, x, y) == platform::clRed;
    return count;
  };
  for (const char* name : {"宋体", "黑体"})
    for (int size : {9, 11}) {
      SCOPED_TRACE(testing::Message() << name << " " << size << "pt");
      TKxHTMLLabel label;
      // The font itself is black, so red pixels can come only from the tag.
      label.setTextFont({name, size, platform::clBlack, 0});
      label.setCaption(caption);
      // The reference has spare room on every side: text starts at (10, 20), so nothing above or
      // below a glyph can be cut. Equal counts of red pixels mean the label lost none.
      QImage roomy(label.width() + 20, label.height() + 40, QImage::Format_RGB32);
      // A new QImage has undefined pixels, which could otherwise be counted as red.
      roomy.fill(Qt::white);
      {
        platform::Canvas canvas(roomy);
        canvas.font() = label.textFont();
        canvas.brush().style = platform::BrushStyle::Clear;
        DrawColorTagText(canvas, caption, {10, 20, roomy.width(), roomy.height()});
      }
      EXPECT_EQ(redPixels(rgbImage(label)), redPixels(roomy));
    }
}

TEST_F(HtmlLabelTest, AutoSizeFollowsItsOwnFont) {
  TKxHTMLLabel label;
  label.setCaption("AB<BR>C");
  platform::CanvasFont big = label.textFont();
  big.size = 24;
  // Changed after the caption, so the setter has to measure again. The width is that of the wider
  // line, AB.
  label.setTextFont(big);
  QImage scratch(1, 1, QImage::Format_RGB32);
  platform::Canvas canvas(scratch);
  canvas.font() = big;
  EXPECT_EQ(label.width(), canvas.textWidth("AB"));
  EXPECT_EQ(label.height(), 2 * lineHeight(big) + 4);
}

TEST_F(HtmlLabelTest, AutoSizeMeasuresStyledRuns) {
  TKxHTMLLabel label;
  // The tags must add nothing to the width, and the letters must be measured in bold rather than
  // in the label's plain font.
  label.setCaption("<B>WWWWWW</F>");
  platform::CanvasFont bold = label.textFont();
  bold.style = platform::fsBold;
  QImage scratch(1, 1, QImage::Format_RGB32);
  platform::Canvas canvas(scratch);
  canvas.font() = bold;
  EXPECT_EQ(label.width(), canvas.textWidth("WWWWWW"));
}

TEST_F(HtmlLabelTest, CentreLayoutCentresTheLine) {
  TKxHTMLLabel label;
  // Comes before the resize and the caption, so that the 80 by 60 size stays as set.
  label.setAutoSize(false);
  label.resize(80, 60);
  label.setLayout(tlCenter);
  label.setCaption("<RED>HHH");
  const int h = lineHeight(label.textFont());
  const auto [first, last] = rowsOf(rgbImage(label), platform::clRed);
  // With h = 12 the line takes rows 24 to 35 when centred, and starts at row 48 at the bottom.
  const int top = (60 - h) / 2;
  EXPECT_GE(first, top);
  EXPECT_LT(last, top + h);
  label.setLayout(tlBottom);
  EXPECT_GE(rowsOf(rgbImage(label), platform::clRed).first, 60 - h);
}

TEST_F(HtmlLabelTest, TopLayoutWithoutAutoSizePaintsInItsOwnFont) {
  const auto glyphRows = [](int size) {
    TKxHTMLLabel label;
    label.setAutoSize(false);
    label.resize(200, 60);
    platform::CanvasFont font = label.textFont();
    font.size = size;
    label.setTextFont(font);
    label.setCaption("<RED>H");
    const auto [first, last] = rowsOf(rgbImage(label), platform::clRed);
    return last - first + 1;
  };
  // 24 points is over two and a half times 9, so doubling less 2 leaves room for rounding. If both
  // sizes painted glyphs of the same height, say 7 rows, 7 > 12 would fail.
  EXPECT_GT(glyphRows(24), 2 * glyphRows(9) - 2);
}

}  // namespace
