/*
 * Tests TLmMoreImage as a keyboard key: which picture of its strip it shows, which legend, where
 * the legends sit and when it clicks or repaints. Inputs are state setters and synthetic mouse
 * events; results are read from getters or from pixels of renderImage. Since the pictures are
 * solid colours and the legends have colours of their own, a pixel's colour tells which picture or
 * legend it belongs to.
 */
#include <gtest/gtest.h>

#include <QMouseEvent>

#include "controls/more_image.h"
#include "controls/tests/paint_counter.h"
#include "platform/gui/system_colours.h"
#include "platform/gui/testing/widget_harness.h"

using platform::TColor;
using platform::testing::pixelAt;

namespace {

// Four solid pictures of 10 × 10, one colour per state.
constexpr TColor kPictures[] = {0x0000C0, 0x00C000, 0xC00000, 0x808080};

QImage fourStateStrip() {
  QImage strip(40, 10, QImage::Format_RGB32);
  // Cell 2, for example, fills columns 20 to 29 with kPictures[2]. toQColor is needed because
  // TColor has red in its low byte and QRgb has it higher up.
  for (int cell = 0; cell < 4; ++cell)
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x) strip.setPixel(cell * 10 + x, y, platform::toQColor(kPictures[cell]).rgb());
  return strip;
}

void mouse(QWidget& widget, QEvent::Type type) {
  // Qt passes the button that changed and then the buttons still held, so a release names the left
  // button first but reports none held.
  QMouseEvent event(type, QPointF(3, 3), widget.mapToGlobal(QPointF(3, 3)), Qt::LeftButton,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&widget, &event);
}

// The colour of the small legend.
constexpr TColor kTiny = 0x8E8E8F;

class KeyFaceTest : public ::testing::Test, platform::testing::WithGuiApplication {
 protected:
  // A 40 × 40 key on a plain white face, so only the legends are dark.
  void whiteFace() {
    key->resize(40, 40);
    QImage white(4, 4, QImage::Format_RGB32);
    // The whole image is white, so the face is white however many pictures the key divides it
    // into.
    white.fill(Qt::white);
    key->setGlyph(white);
  }
  // Has to come before key, whose initialiser takes its address.
  platform::Control host;
  TLmMoreImage* key = new TLmMoreImage(&host);
};

TEST_F(KeyFaceTest, StripWidthDecidesThePictureCount) {
  EXPECT_EQ(key->width(), 75);
  EXPECT_EQ(key->height(), 21);
  // 28 divides by 4 and gives four pictures 7 wide. 30 does not, so the strip below is taken as a
  // single picture 30 wide.
  key->setGlyph(QImage(28, 10, QImage::Format_RGB32));
  EXPECT_EQ(key->numGlyphs(), 4);
  EXPECT_EQ(key->pictureWidth(), 7);
  key->setGlyph(QImage(30, 10, QImage::Format_RGB32));
  EXPECT_EQ(key->numGlyphs(), 1);
  EXPECT_EQ(key->pictureWidth(), 30);
  // Auto size takes the size of the picture, 30 by 10, in place of the initial 75 by 21.
  key->setAutoSize(true);
  EXPECT_EQ(key->width(), 30);
  EXPECT_EQ(key->height(), 10);
}

TEST_F(KeyFaceTest, LegendFollowsShiftCapsAndShiftIsUpper) {
  struct Case {
    bool shiftIsUpper;
    TKeyState shift, caps;
    const char* shown;
  };
  // With ShiftIsUpper off, Shift or Caps Lock gives the upper legend, and both together still do
  // instead of cancelling out. With it on, Caps Lock has no say.
  const Case cases[] = {
      {false, ksUp, ksUp, "a"},   {false, ksDown, ksUp, "A"}, {false, ksUp, ksDown, "A"},
      {false, ksDown, ksDown, "A"}, {true, ksUp, ksDown, "a"},  {true, ksDown, ksUp, "A"},
  };
  key->setLowerStr("a");
  key->setUpperStr("A");
  for (const Case& c : cases) {
    key->setShiftIsUpper(c.shiftIsUpper);
    key->setShiftState(c.shift);
    key->setCapsLockState(c.caps);
    EXPECT_EQ(key->GetCurrentStr(), c.shown) << c.shiftIsUpper << c.shift << c.caps;
  }
}

TEST_F(KeyFaceTest, EqualLegendsDoNotRepaintOnShift) {
  key->setLowerStr("5");
  key->setUpperStr("5");
  // Created after the legends are set, so the count covers only what follows.
  PaintCounter paints(*key);
  key->setShiftState(ksDown);
  EXPECT_EQ(paints.paintsSinceLastCall(), 0);
  // Shift is still down, so the upper legend is the one showing and changing it has to repaint.
  key->setUpperStr("%");
  EXPECT_GT(paints.paintsSinceLastCall(), 0);
}

TEST_F(KeyFaceTest, PictureFollowsPointerPressDownAndDisabled) {
  key->setGlyph(fourStateStrip());
  // Samples the middle of the 75 by 21 key. The pictures in strip order are normal, pointer over,
  // pressed and disabled.
  const auto shown = [&] { return pixelAt(key->renderImage(), 37, 10); };
  EXPECT_EQ(shown(), kPictures[0]);
  platform::testing::sendEnter(*key);
  EXPECT_EQ(shown(), kPictures[1]);
  mouse(*key, QEvent::MouseButtonPress);
  EXPECT_EQ(shown(), kPictures[2]);
  mouse(*key, QEvent::MouseButtonRelease);
  // The pointer is still inside after the release, so the key goes back to the pointer-over
  // picture and not to the normal one.
  EXPECT_EQ(shown(), kPictures[1]);
  platform::testing::sendLeave(*key);
  key->setDown(true);
  EXPECT_EQ(shown(), kPictures[2]) << "a latched key shows pressed without the pointer";
  // Disabled wins over down, but the down state is kept underneath and shows again once the key is
  // enabled.
  key->setEnabled(false);
  EXPECT_EQ(shown(), kPictures[3]);
  key->setEnabled(true);
  EXPECT_EQ(shown(), kPictures[2]) << "and still after being disabled and enabled again";
  key->setDown(false);
  EXPECT_EQ(shown(), kPictures[0]);
}

TEST_F(KeyFaceTest, FixedCornersKeepTheirPixels) {
  // 10 is not a multiple of 4, so this counts as one picture and its corners are the corners of
  // the face.
  QImage picture(10, 10, QImage::Format_RGB32);
  picture.fill(Qt::white);
  picture.setPixel(0, 0, qRgb(255, 0, 0));
  picture.setPixel(9, 9, qRgb(0, 0, 255));
  picture.setPixel(5, 5, qRgb(0, 255, 0));
  key->setGlyph(picture);
  key->setStretch(true);
  const QImage image = key->renderImage();
  EXPECT_EQ(pixelAt(image, 0, 0), platform::clRed);
  // Stretching 10 columns over 75 would make each about 7 pixels wide, and the red would then
  // reach (1,1).
  EXPECT_EQ(pixelAt(image, 1, 1), platform::clWhite) << "the corner is not stretched";
  EXPECT_EQ(pixelAt(image, 74, 20), platform::clBlue);
  EXPECT_EQ(pixelAt(image, 73, 19), platform::clWhite);
}

// The box around the pixels of the colour, as (left, top, right, bottom); empty when none.
QRect boxOf(const QImage& image, TColor colour) {
  // A default QRect is null, and uniting it with the first matching pixel gives just that pixel;
  // without a match it stays empty.
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (pixelAt(image, x, y) == colour) box |= QRect(x, y, 1, 1);
  return box;
}

TEST_F(KeyFaceTest, TwoLegendsSitInOppositeCorners) {
  whiteFace();
  key->setDrawCharNum(dcnTwo);
  key->setLowerStr("1");
  key->setUpperStr("!");
  struct Case {
    const char* what;
    bool shiftIsUpper;
    TKeyState shift, caps;
    bool mainTopRight;
  };
  // The legend in force is the large black one, at the bottom left when it is the lower string and
  // at the top right when it is the upper. The other is drawn small in kTiny in the opposite
  // corner.
  const Case cases[] = {
      {"plain", true, ksUp, ksUp, false},
      {"shifted", true, ksDown, ksUp, true},
      {"Caps Lock leaves a digit key alone", true, ksUp, ksDown, false},
      {"Caps Lock shifts a letter key", false, ksUp, ksDown, true},
      {"Shift with Caps Lock still shifts a letter key", false, ksDown, ksDown, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    key->setShiftIsUpper(c.shiftIsUpper);
    key->setShiftState(c.shift);
    key->setCapsLockState(c.caps);
    const QImage image = key->renderImage();
    const QRect main = boxOf(image, platform::clBlack), tiny = boxOf(image, kTiny);
    ASSERT_FALSE(main.isEmpty());
    ASSERT_FALSE(tiny.isEmpty());
    // 20 is the middle of the 40 pixel key, so these four checks place the two legends in opposite
    // quarters.
    EXPECT_EQ(main.center().x() > 20, c.mainTopRight);
    EXPECT_EQ(main.center().y() < 20, c.mainTopRight);
    EXPECT_EQ(tiny.center().x() > 20, !c.mainTopRight);
    EXPECT_EQ(tiny.center().y() < 20, !c.mainTopRight);
    EXPECT_GT(main.height(), tiny.height()) << "the main legend is the larger";
  }
  platform::testing::writeSnapshot(key->renderImage(), "key_face_two_legends");
}

// An ampersand normally marks the accelerator in a caption and is not drawn itself, so a legend
// that is nothing but an ampersand has to be treated as plain text.
TEST_F(KeyFaceTest, AnAmpersandLegendShowsInEitherPlace) {
  whiteFace();
  key->setShiftIsUpper(true);
  key->setLowerStr("7");
  key->setUpperStr("&");
  struct Case {
    const char* what;
    TDrawCharNum legends;
    TKeyState shift;
    TColor colour;
  };
  const Case cases[] = {
      {"small, beside the 7", dcnTwo, ksUp, kTiny},
      {"large, shifted", dcnTwo, ksDown, platform::clBlack},
      {"alone", dcnOne, ksDown, platform::clBlack},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    key->setDrawCharNum(c.legends);
    key->setShiftState(c.shift);
    EXPECT_FALSE(boxOf(key->renderImage(), c.colour).isEmpty());
  }
}

TEST_F(KeyFaceTest, AcceleratorOfTheCurrentLegendClicks) {
  // Ends at 1: only the first call matches an accelerator on an enabled key. The wrong letter and
  // the disabled key return false without a click.
  int clicks = 0;
  key->OnClick = [&] { ++clicks; };
  key->setLowerStr("&q");
  key->setUpperStr("&Q");
  EXPECT_TRUE(key->dialogChar(u'q'));
  EXPECT_FALSE(key->dialogChar(u'w'));
  key->setEnabled(false);
  EXPECT_FALSE(key->dialogChar(u'q'));
  EXPECT_EQ(clicks, 1);
}

}  // namespace
