/*
 * Renders a TLmLinkState to an image and checks its pixels, its repaints and its pointer events.
 * The fixture builds a fresh light on a host control for each test. The tests drive it through its
 * setters, then read single pixels of the image that renderImage returns, or count paints between
 * calls with a PaintCounter.
 */
#include <gtest/gtest.h>

#include "controls/link_state.h"
#include "controls/tests/paint_counter.h"
#include "platform/gui/testing/widget_harness.h"

using platform::TColor;
using platform::testing::pixelAt;

namespace {

// TColor keeps blue in the high byte and red in the low one, so this is full blue plus full green.
constexpr TColor kCyan = 0xFFFF00;

class LinkStateTest : public ::testing::Test, platform::testing::WithGuiApplication {
 protected:
  platform::Control host;
  // host has to stay declared above, because members initialise in order and this initialiser
  // passes its address.
  TLmLinkState* light = new TLmLinkState(&host);
};

TEST_F(LinkStateTest, ScreensLightByStateOnlyWhileLinked) {
  struct Case {
    bool linked;
    TLsLight light;
    bool leftLit, rightLit;
  };
  const Case cases[] = {
      {true, llNone, false, false},         {true, llLocal, true, false},
      {true, llRemote, false, true},        {true, llLocalRemote, true, true},
      {false, llNone, false, false},        {false, llLocalRemote, false, false},
  };
  EXPECT_EQ(light->width(), 17);
  EXPECT_EQ(light->height(), 17);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "linked " << c.linked << " light " << c.light);
    light->setLinked(c.linked);
    // The same light serves every case, so both properties are set each time and nothing carries
    // over.
    light->setLsLight(c.light);
    const QImage image = light->renderImage();
    if (c.linked) {
      // One pixel inside each screen, drawn opaque either way.
      for (auto [x, y, lit] : {std::tuple{6, 6, c.leftLit}, {12, 4, c.rightLit}}) {
        // Opacity is checked apart from the colour, so that an unlit screen is known to be painted
        // black and not just left unpainted.
        EXPECT_EQ(qAlpha(image.pixel(x, y)), 255) << x << "," << y;
        EXPECT_EQ(pixelAt(image, x, y), lit ? kCyan : platform::clBlack) << x << "," << y;
      }
    } else {
      for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 17; ++x) ASSERT_NE(pixelAt(image, x, y), kCyan) << x << "," << y;
      EXPECT_EQ(pixelAt(image, 12, 12), platform::clRed) << "the cross";
      // Blue and green at half strength: the cyan of a lit screen, dimmed.
      EXPECT_EQ(pixelAt(image, 6, 6), 0x808000u) << "the dark screen";
    }
  }
  // The last case leaves the light unlinked, so the snapshot shows the cross.
  platform::testing::writeSnapshot(light->renderImage(), "link_state_unlinked");
}

TEST_F(LinkStateTest, SegmentsLeaveOutTheirEndPoints) {
  const QImage image = light->renderImage();
  // The white segment (4,6)-(4,8) ends where the left screen's row 8 starts at x 4.
  EXPECT_EQ(pixelAt(image, 4, 6), platform::clWhite);
  EXPECT_EQ(pixelAt(image, 4, 8), platform::clBlack);
  // Nothing reaches column 16 of row 1: the grey top line ends at x 14.
  EXPECT_EQ(pixelAt(image, 14, 1), 0x808080u);
  // Alpha 0 means nothing was painted here; a line that drew its own end point at x 15 would fail.
  EXPECT_EQ(qAlpha(image.pixel(15, 1)), 0);
}

TEST_F(LinkStateTest, RepaintsOnlyOnChangeAndReportsThePointer) {
  PaintCounter paints(*light);
  // Both setters pass the values a new light is expected to hold, so the count stays 0 only while
  // llNone and linked are the defaults.
  light->setLsLight(llNone);
  light->setLinked(true);
  EXPECT_EQ(paints.paintsSinceLastCall(), 0);
  light->setLsLight(llRemote);
  EXPECT_GT(paints.paintsSinceLastCall(), 0);

  int entered = 0, left = 0;
  light->OnEnter = [&] { ++entered; };
  light->OnExit = [&] { ++left; };
  platform::testing::sendEnter(*light);
  platform::testing::sendLeave(*light);
  EXPECT_EQ(entered, 1);
  EXPECT_EQ(left, 1);
}

}  // namespace
