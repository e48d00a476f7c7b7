/*
 * Paints frames, bevels, focus dots and arrows on a small in-memory image and reads single pixels
 * back, then checks colour comparison and the scaling and loading of skin bitmaps. Rectangles
 * exclude their right and bottom edges: in {2, 2, 12, 10} the last column is 11 and the last row
 * 9. Where a drawing function returns a rectangle, it is the area left inside what was drawn.
 */
#include "controls/frame_drawing.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>

#include "controls/colour_compare.h"
#include "controls/skin_bitmap.h"
#include "platform/gui/image_file.h"
#include "platform/gui/system_colours.h"
#include "platform/gui/testing/widget_harness.h"

using platform::TColor;
using platform::testing::pixelAt;

namespace {

class FrameDrawingTest : public ::testing::Test, platform::testing::WithGuiApplication {
 protected:
  // Each test starts from a white 16 × 16 image, so any other colour in it was put there by the
  // test.
  void SetUp() override {
    platform::testing::ensureGuiApplication();
    image = QImage(16, 16, QImage::Format_RGB32);
    image.fill(Qt::white);
  }
  TColor at(int x, int y) const { return pixelAt(image, x, y); }
  // Looks at all 256 pixels, which catches a stray line that a few probes would miss.
  int count(TColor colour) const {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) n += at(x, y) == colour;
    return n;
  }
  QImage image;
};

TEST_F(FrameDrawingTest, SideLinesShrinkPerSideWhateverTheColour) {
  platform::Canvas canvas(image);
  const TRect r{2, 2, 12, 10};
  EXPECT_EQ(DrawSideLines(canvas, r, platform::clRed, platform::clRed, {}), r);
  // clNone suppresses the lines but not the shrinking, so the layout inside a frame does not
  // depend on whether the frame is visible.
  EXPECT_EQ(DrawSideLines(canvas, r, platform::clNone, platform::clNone, TSides::all()), (TRect{3, 3, 11, 9}));
  EXPECT_EQ(count(platform::clWhite), 256) << "nothing drawn";
  // The first colour goes to the left side and the second to the bottom. Only those two edges
  // move: left 2 to 3 and bottom 10 to 9, while top and right stay.
  EXPECT_EQ(DrawSideLines(canvas, r, platform::clRed, platform::clBlue, {sdLeft, sdBottom}), (TRect{3, 2, 12, 9}));
  EXPECT_EQ(at(2, 2), platform::clRed);
  EXPECT_EQ(at(2, 8), platform::clRed);
  EXPECT_EQ(at(11, 9), platform::clBlue);
  // Column 12 is the excluded right edge, so the bottom line must stop at 11.
  EXPECT_EQ(at(12, 9), platform::clWhite);
  EXPECT_EQ(at(5, 2), platform::clWhite);
}

TEST_F(FrameDrawingTest, BevelLinesNestRings) {
  platform::Canvas canvas(image);
  EXPECT_EQ(DrawBevelLines(canvas, {0, 0, 16, 16}, platform::clRed, platform::clBlue, 3, TSides::all()),
            (TRect{3, 3, 13, 13}));
  // With three rings the left side covers columns 0 to 2 and the right side 13 to 15. Both probes
  // sit on the innermost ring, and column 3 is the first one left untouched.
  EXPECT_EQ(at(2, 5), platform::clRed);
  EXPECT_EQ(at(13, 5), platform::clBlue);
  EXPECT_EQ(at(3, 5), platform::clWhite);
}

TEST_F(FrameDrawingTest, ControlFrameErasesTwoRingsThenDrawsTheSides) {
  platform::Canvas canvas(image);
  canvas.fillRect({0, 0, 16, 16}, platform::clGreen);
  // Yellow erases the two outer rings and red draws the requested side over them, in that order,
  // or the bottom line would be wiped out. The green fill shows where erasing stops, at (2, 2).
  DrawControlFrame(canvas, 16, 16, platform::clYellow, platform::clRed, {sdBottom}, false);
  EXPECT_EQ(at(0, 0), platform::clYellow);
  EXPECT_EQ(at(1, 7), platform::clYellow);
  EXPECT_EQ(at(14, 14), platform::clYellow);
  EXPECT_EQ(at(2, 2), platform::clGreen);
  for (int x = 0; x < 16; ++x) EXPECT_EQ(at(x, 15), platform::clRed) << x;
  EXPECT_EQ(at(15, 14), platform::clYellow);
}

TEST_F(FrameDrawingTest, FocusDotsInvertEveryBackground) {
  platform::Canvas canvas(image);
  // Half black and half white: on a single background, inverting could not be told from drawing in
  // a fixed colour.
  canvas.fillRect({0, 0, 8, 16}, platform::clBlack);
  EXPECT_EQ(DrawFocusDots(canvas, {0, 0, 16, 16}), (TRect{1, 1, 15, 15}));
  EXPECT_EQ(at(1, 0), platform::clWhite) << "a dot on black shows white";
  EXPECT_EQ(at(9, 0), platform::clBlack) << "a dot on white shows black";
  EXPECT_EQ(at(2, 0), platform::clBlack) << "every second pixel";
  EXPECT_EQ(at(0, 0), platform::clBlack) << "corners are left";
  // The right column has its dots at odd y, just as the top row has them at odd x.
  EXPECT_EQ(at(15, 3), platform::clBlack);
  EXPECT_EQ(at(15, 15), platform::clWhite);
}

TEST_F(FrameDrawingTest, DropArrowApexAndBase) {
  platform::Canvas canvas(image);
  DrawDropArrow(canvas, {0, 0, 16, 16}, 0, false, true);
  EXPECT_EQ(at(8, 7), platform::clBlack) << "near the apex (8, 9)";
  EXPECT_EQ(at(6, 5), platform::clBlack);
  EXPECT_EQ(at(10, 5), platform::clBlack);
  EXPECT_EQ(at(8, 4), platform::clWhite);
  // Rows 4 and 10 lie just above the base and just below the apex and bound the arrow's height.
  EXPECT_EQ(at(8, 10), platform::clWhite);
  EXPECT_EQ(canvas.brush().color, platform::clWhite) << "the brush colour comes back";

  image.fill(Qt::white);
  DrawDropArrow(canvas, {0, 0, 16, 16}, 0, true, false);
  // The probe is the earlier (8, 7) moved by one pixel each way. The disabled arrow uses a system
  // colour, which has to be resolved before it can equal a pixel.
  EXPECT_EQ(at(9, 8), platform::resolveColour(platform::clBtnShadow)) << "pressed moves it right and down";
}

TEST(ColourCompare, ColorsAreClose) {
  // Red and lime have the same lightness, so only hue can separate them. The two greys differ by
  // 40 per channel and still count as close.
  struct Case { TColor a, b; bool close; };
  const Case cases[] = {
      {platform::clWhite, platform::clWhite, true},
      {platform::clWhite, platform::clWindow, true},          // system colours are resolved
      {platform::clWhite, platform::clBlack, false},          // lightness differs
      {platform::clRed, platform::rgb(240, 10, 10), true},
      {platform::clRed, platform::clLime, false},             // hue differs
      {platform::rgb(200, 200, 200), platform::rgb(160, 160, 160), true},
  };
  for (const Case& c : cases) EXPECT_EQ(ColorsAreClose(c.a, c.b), c.close) << std::hex << c.a << " " << c.b;
  EXPECT_EQ(LightenColor(0x808080, 20), 0x949494u);
  EXPECT_EQ(LightenColor(0xF0FFF5, 20), 0xFFFFFFu);
}

TEST(SkinBitmap, NineSliceKeepsCornersAndStretchesTheRest) {
  platform::testing::ensureGuiApplication();
  // Red encodes the column and green the row, so each source pixel is unique and a misplaced one
  // is noticed.
  QImage source(9, 9, QImage::Format_RGB32);
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 9; ++x) source.setPixel(x, y, qRgb(x * 20, y * 20, 100));
  QImage scaled;
  ScaleSkinBitmap(&source, &scaled, 60, 20, 3);
  ASSERT_EQ(scaled.size(), QSize(60, 20));
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) {
      // With a margin of 3 the right corners start at 60 - 3 = 57 and the lower ones at 20 - 3 =
      // 17; they are copied unscaled from source offset 6.
      EXPECT_EQ(scaled.pixel(x, y), source.pixel(x, y));
      EXPECT_EQ(scaled.pixel(57 + x, y), source.pixel(6 + x, y));
      EXPECT_EQ(scaled.pixel(x, 17 + y), source.pixel(x, 6 + y));
      EXPECT_EQ(scaled.pixel(57 + x, 17 + y), source.pixel(6 + x, 6 + y));
    }
  // The 3 × 3 centre fills 54 × 14 with only centre colours.
  for (int y = 3; y < 17; ++y)
    for (int x = 3; x < 57; ++x) {
      const QRgb p = scaled.pixel(x, y);
      // Source columns and rows 3 to 5 hold 60, 80 and 100. Blending in a margin pixel, 40 or 120,
      // could leave that range. The assertion stops at the first bad pixel rather than reporting
      // up to 756.
      ASSERT_TRUE(qRed(p) >= 60 && qRed(p) <= 100 && qGreen(p) >= 60 && qGreen(p) <= 100) << x << "," << y;
    }
  EXPECT_EQ(scaled.pixel(3, 3), source.pixel(3, 3));
  EXPECT_EQ(scaled.pixel(56, 16), source.pixel(5, 5));
}

TEST(SkinBitmap, LoadingLeavesTheTargetAloneWhenTheFileIsMissing) {
  platform::testing::ensureGuiApplication();
  QTemporaryDir folder;  // the files of this run only
  const std::string dir = folder.path().toStdString();
  QImage target(7, 5, QImage::Format_RGB32);
  target.fill(Qt::red);
  // A missing file is not an error: no exception, and the target keeps its size and pixels. A file
  // that exists but cannot be decoded throws instead.
  LoadScaledSkinBitmap(dir + "/no_such_skin.bmp", &target, 60, 20, 3);
  EXPECT_EQ(target.size(), QSize(7, 5));
  EXPECT_EQ(target.pixel(0, 0), qRgb(255, 0, 0));

  const std::string garbage = dir + "/skin_not_a_picture.bmp";
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // load.
  std::ofstream(garbage) << "text";
  EXPECT_THROW(LoadScaledSkinBitmap(garbage, &target, 60, 20, 3), platform::ImageFileError);

  QImage skin(9, 9, QImage::Format_RGB32);
  skin.fill(Qt::blue);
  const std::string bmp = dir + "/skin_ok.bmp";
  skin.save(QString::fromStdString(bmp), "BMP");
  LoadScaledSkinBitmap(bmp, &target, 60, 20, 3);
  EXPECT_EQ(target.size(), QSize(60, 20));
}

}  // namespace
