/*
 * Draws through Canvas onto a small in-memory image and reads pixels back, pinning down which edge
 * pixels shapes cover, how colours fill, how text fits and wraps, and how pictures scale. The
 * tests read the fixture's image while the Canvas on it is still alive, so drawing has to reach
 * the image at once. Loops that draw repeatedly fill it white again first, or old pixels would
 * count as new.
 */
#include "platform/gui/canvas.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

#include "platform/gui/system_colours.h"
#include "platform/gui/testing/widget_harness.h"

namespace platform {
namespace {

class CanvasTest : public ::testing::Test, platform::testing::WithGuiApplication {
 protected:
  void SetUp() override {
    testing::ensureGuiApplication();
    image = QImage(20, 12, QImage::Format_RGB32);
    image.fill(Qt::white);
  }
  TColor at(int x, int y) const { return testing::pixelAt(image, x, y); }
  QImage image;
};

TEST_F(CanvasTest, LinesLeaveOutTheirEndPoint) {
  struct Case { TPoint from, to, lastDrawn, notDrawn; };
  const Case cases[] = {
      {{2, 3}, {9, 3}, {8, 3}, {9, 3}},   // rightwards
      {{9, 5}, {2, 5}, {3, 5}, {2, 5}},   // leftwards
      {{4, 1}, {4, 8}, {4, 7}, {4, 8}},   // downwards
      {{1, 1}, {5, 5}, {4, 4}, {5, 5}},   // diagonal
  };
  for (const Case& c : cases) {
    // The leftward case covers columns 3 to 9 of row 5, so without a refill the diagonal's end at
    // (5, 5) would already be red.
    image.fill(Qt::white);
    Canvas canvas(image);
    canvas.pen().color = clRed;
    canvas.moveTo(c.from.x, c.from.y);
    canvas.lineTo(c.to.x, c.to.y);
    EXPECT_EQ(at(c.from.x, c.from.y), clRed);
    EXPECT_EQ(at(c.lastDrawn.x, c.lastDrawn.y), clRed);
    EXPECT_EQ(at(c.notDrawn.x, c.notDrawn.y), clWhite);
  }
}

TEST_F(CanvasTest, RectangleRightAndBottomAreExclusive) {
  Canvas canvas(image);
  canvas.pen().color = clBlue;
  canvas.brush().color = clYellow;
  // Covers columns 2 to 7 and rows 2 to 5: the pen draws the border inside these limits and the
  // brush fills what it encloses, such as (4, 3).
  canvas.rectangle({2, 2, 8, 6});
  EXPECT_EQ(at(2, 2), clBlue);
  EXPECT_EQ(at(7, 5), clBlue);
  EXPECT_EQ(at(8, 5), clWhite);
  EXPECT_EQ(at(7, 6), clWhite);
  EXPECT_EQ(at(4, 3), clYellow);
}

TEST_F(CanvasTest, SystemColoursAndNoColour) {
  Canvas canvas(image);
  canvas.fillRect({0, 0, 5, 5}, clBtnFace);
  canvas.fillRect({5, 0, 10, 5}, clNone);
  EXPECT_EQ(at(1, 1), resolveColour(clBtnFace));
  EXPECT_EQ(at(6, 1), clWhite);
}

TEST_F(CanvasTest, GradientPaintsOneRowPerStep) {
  Canvas canvas(image);
  // Rows 0 to 10 make ten steps between the colours, so row 5 is exactly half way (200 * 5 / 10 =
  // 100) and row 10 reaches the end colour in full.
  canvas.verticalGradient({0, 0, 20, 11}, rgb(0, 0, 0), rgb(200, 100, 250));
  EXPECT_EQ(at(0, 0), rgb(0, 0, 0));
  EXPECT_EQ(at(19, 5), rgb(100, 50, 125));
  EXPECT_EQ(at(7, 10), rgb(200, 100, 250));
}

struct Ink {
  int top = -1, bottom = -1;  // the first and last rows with black pixels
  int pixels = 0;
};

Ink inkIn(const QImage& image) {
  Ink ink;
  // Rows are scanned downwards, so the first hit fixes top and the last one bottom. With no black
  // at all both stay -1, which fails the caller's lower limit on top.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (testing::pixelAt(image, x, y) == clBlack) {
        if (ink.top < 0) ink.top = y;
        ink.bottom = y;
        ++ink.pixels;
      }
  return ink;
}

// Text is anchored at its top-left and a line as high as textHeight holds
// it whole, in every face the system names, at the sizes it uses: a line
// that cut the top row off would turn 自 into 目 and 入 into 人.
TEST_F(CanvasTest, TextStaysInsideItsLineInEveryFace) {
  struct Case { const char* name; int size; };
  const Case cases[] = {{"宋体", 9}, {"宋体", 11}, {"黑体", 9},   {"黑体", 12}, {"Verdana", 7},
                        {"Verdana", 9}, {"Tahoma", 9}, {"Arial", 9}, {"隶书", 22}};
  for (const Case& c : cases)
    for (FontStyles style : {FontStyles(0), FontStyles(fsBold), FontStyles(fsItalic)}) {
      SCOPED_TRACE(::testing::Message() << c.name << " " << c.size << "pt style " << int(style));
      image = QImage(400, 120, QImage::Format_RGB32);
      image.fill(Qt::white);
      Canvas canvas(image);
      canvas.font() = {c.name, c.size, clBlack, style};
      canvas.brush().style = BrushStyle::Clear;
      const int height = canvas.textHeight("|");
      canvas.textOut(10, 10, "自平两不入|Hg");
      const Ink painted = inkIn(image);
      EXPECT_GE(painted.top, 10) << "textOut";
      EXPECT_LT(painted.bottom, 10 + height) << "textOut";

      // Laid out by Qt in a rectangle it clips to: the same glyphs as with room below, nothing cut.
      image.fill(Qt::white);
      TRect roomy{10, 50, 390, 110};
      canvas.drawText(roomy, "自平两不入|Hg", dtLeft);
      const Ink unclipped = inkIn(image);
      image.fill(Qt::white);
      // Only one line high: a glyph row outside it is clipped away, and the pixel count falls
      // below that of the 60-pixel-high rectangle.
      TRect line{10, 50, 390, 50 + height};
      canvas.drawText(line, "自平两不入|Hg", dtSingleLine);
      const Ink laidOut = inkIn(image);
      EXPECT_GE(laidOut.top, 50) << "drawText";
      EXPECT_LT(laidOut.bottom, 50 + height) << "drawText";
      EXPECT_EQ(laidOut.pixels, unclipped.pixels) << "drawText";
    }
}

TEST_F(CanvasTest, MeasuredTextWrapsAtTheRectangleWidth) {
  Canvas canvas(image);
  const int line = canvas.textHeight("|");
  const int word = canvas.textWidth("word");
  TRect oneLine{0, 0, 10 * word, 100};
  // dtCalcRect writes the measured size back into the rectangle, so its height of 100 becomes that
  // of one line.
  canvas.drawText(oneLine, "word word", dtCalcRect | dtWordBreak);
  EXPECT_EQ(oneLine.height(), line);
  EXPECT_LE(oneLine.width(), 10 * word);
  TRect narrow{0, 0, word + 2, 100};
  canvas.drawText(narrow, "word word word", dtCalcRect | dtWordBreak);
  EXPECT_EQ(narrow.height(), 3 * line);
  TRect single{0, 0, word + 2, 100};
  canvas.drawText(single, "word word word", dtCalcRect | dtSingleLine);
  EXPECT_EQ(single.height(), line);
  EXPECT_GT(single.width(), 2 * word);
}

TEST_F(CanvasTest, StretchIsNearestNeighbourAndKeyedDrawSkipsTheKey) {
  QImage source(2, 1, QImage::Format_RGB32);
  source.setPixel(0, 0, qRgb(255, 0, 0));
  source.setPixel(1, 0, qRgb(0, 0, 255));
  Canvas canvas(image);
  // Each source pixel becomes four columns, 0 to 3 red and 4 to 7 blue; a smoothing stretch would
  // mix the colours around 3 and 4.
  canvas.stretchDraw({0, 0, 8, 2}, source);
  EXPECT_EQ(at(3, 1), rgb(255, 0, 0));
  EXPECT_EQ(at(4, 1), rgb(0, 0, 255));
  // Column 6 falls on the blue source pixel, which is the key, so the white beneath stays.
  canvas.drawKeyed({0, 4, 8, 6}, source, {0, 0, 2, 1}, rgb(0, 0, 255));
  EXPECT_EQ(at(1, 4), rgb(255, 0, 0));
  EXPECT_EQ(at(6, 4), clWhite);
}

}  // namespace
}  // namespace platform
