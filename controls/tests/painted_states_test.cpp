// States that only show in pixels: each row puts a control into a state and
// names pixels whose colour the state decides.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <functional>
#include <vector>

#include "controls/control_button.h"
#include "controls/custom_button.h"
#include "controls/kx_edit.h"
#include "controls/kx_memo.h"
#include "controls/panel.h"
#include "controls/png_btn.h"
#include "platform/gui/custom_panel.h"
#include "platform/gui/system_colours.h"
#include "platform/gui/testing/widget_harness.h"

using platform::TColor;
using platform::testing::pixelAt;

namespace {

// The low byte is red, so kFace is yellow and kFrame is red. Host, face and frame all differ, so
// one pixel tells which of them was painted there.
constexpr TColor kHost = 0x00FF00, kFace = 0x00FFFF, kFrame = 0x0000FF, kNormal = 0xFFFFFF, kFocus = 0xE0FFFF;

// Coordinates are the host's, because the host is what gets rendered: (13, 13) lies 3 pixels
// inside a control placed at (10, 10).
struct KeyPixel {
  int x, y;
  TColor colour;
};

// Everything a row makes sits on a shown host from (10, 10) on, and is shown.
struct PaintedState {
  const char* what;
  std::function<void(platform::CustomPanel& host)> make;
  std::vector<KeyPixel> pixels;
};

TKxControlButton* arrowButton(QWidget& host, bool flat) {
  auto* button = new TKxControlButton(&host);
  button->setGeometry(10, 10, 17, 21);
  button->setStyle(cbsLeft);
  button->setFlat(flat);
  button->setColor(kFace);
  button->setFrameColor(kFrame);
  button->show();
  return button;
}

// Sends no release, so the button is still held down when the host is rendered.
void press(QWidget& widget) {
  const QPointF at(3, 3);
  QMouseEvent event(QEvent::MouseButtonPress, at, widget.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(&widget, &event);
}

// A background strip of three solid cells, 20 × 25 each: normal, hot, down.
QImage threeCells() {
  QImage strip(60, 25, QImage::Format_ARGB32);
  const QRgb cells[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};
  // Integer division picks the cell: columns 0 to 19 give 0, column 20 gives 1, column 59 gives 2.
  for (int x = 0; x < 60; ++x)
    for (int y = 0; y < 25; ++y) strip.setPixel(x, y, cells[x / 20]);
  return strip;
}

TKxPngBtn* pngButton(QWidget& host) {
  auto* button = new TKxPngBtn(&host);
  button->move(10, 10);
  // There is no picture, just the background strip, so host pixel (15, 15) shows the plain colour
  // of the current cell.
  button->setImages(QImage(), threeCells());
  button->show();
  return button;
}

class PaintedStatesTest : public ::testing::Test, platform::testing::WithGuiApplication {};

TEST_F(PaintedStatesTest, KeyPixels) {
  const TColor btnFace = platform::resolveColour(platform::clBtnFace);
  const PaintedState rows[] = {
      {"flat control button: its colour, no outline",
       [](auto& host) { arrowButton(host, true); },
       {{10, 10, kFace}, {13, 13, kFace}}},
      {"flat control button pressed under the mouse: outlined",
       [](auto& host) {
         // Entered first, then pressed, since the row needs both at once. The outline tells this
         // state from the flat row above; the face stays kFace.
         TKxControlButton* button = arrowButton(host, true);
         platform::testing::sendEnter(*button);
         press(*button);
       },
       {{10, 10, kFrame}, {13, 13, kFace}}},
      {"raised control button: frame and the button face, whatever its colour",
       [](auto& host) { arrowButton(host, false); },
       {{10, 10, kFrame}, {13, 13, btnFace}}},
      {"flated panel: white inside its border",
       [](auto& host) {
         auto* panel = new TKxPanel(&host);
         panel->setGeometry(10, 10, 100, 40);
         panel->setFlated(true);
         panel->show();
       },
       {{30, 30, kNormal}, {10, 30, 0xC68A52}}},
      {"memo with TabOnEnter: Enter hands the focus and its colour on",
       [](auto& host) {
         auto* memo = new TKxCustomMemo(&host);
         // Created after the memo, so it follows the memo in Qt's tab order and is where the focus
         // goes.
         auto* next = new TKxEdit(&host);
         memo->setGeometry(10, 10, 100, 49);
         next->setGeometry(10, 70, 100, 20);
         for (auto* look : {static_cast<QWidget*>(memo), static_cast<QWidget*>(next)}) {
           // Both types are reached through QWidget, so the colours go in by property name. A
           // misspelt name would still compile and merely add a dynamic property.
           look->setProperty("Color", kNormal);
           look->setProperty("FocusColor", kFocus);
         }
         memo->setTabOnEnter(true);
         memo->show();
         next->show();
         memo->setFocus();
         QTest::keyClick(memo, Qt::Key_Return);
       },
       {{40, 30, kNormal}, {40, 80, kFocus}}},
      {"PNG button under the mouse: the hot image",
       [](auto& host) { platform::testing::sendEnter(*pngButton(host)); },
       {{15, 15, 0x00FF00}}},
      {"PNG button after the mouse left: the normal image",
       [](auto& host) {
         TKxPngBtn* button = pngButton(host);
         platform::testing::sendEnter(*button);
         platform::testing::sendLeave(*button);
       },
       {{15, 15, 0x0000FF}}},
  };
  for (const PaintedState& row : rows) {
    SCOPED_TRACE(row.what);
    // A new host for each row, so no control or focus is left over from the row before.
    platform::CustomPanel host;
    host.setColor(kHost);
    host.setBevelOuter(platform::TBevelCut::bvNone);
    host.resize(200, 100);
    host.show();
    // Qt gives a widget the focus only inside the active window, so this must come before make
    // calls setFocus.
    QApplication::setActiveWindow(&host);
    // A child added to a window already shown stays hidden until its own show(), which is why the
    // rows call it.
    row.make(host);
    const QImage image = platform::testing::render(host);
    for (const KeyPixel& p : row.pixels)
      EXPECT_EQ(pixelAt(image, p.x, p.y), p.colour) << "at (" << p.x << ", " << p.y << ")";
  }
}

// The caption's ink starts at the caption rectangle's left (5 pixels in), ends
// at its right, or is centred, by Alignment.
TEST_F(PaintedStatesTest, CaptionAlignment) {
  struct Case { platform::TAlignment alignment; const char* what; };
  const Case cases[] = {{platform::TAlignment::taLeftJustify, "left"},
                        {platform::TAlignment::taCenter, "centre"},
                        {platform::TAlignment::taRightJustify, "right"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TKxButton button;
    button.resize(80, 25);
    button.setCaption("确定");
    button.setAlignment(c.alignment);
    const QImage image = button.renderImage().convertToFormat(QImage::Format_RGB32);
    int first = -1, last = -1;
    // Columns are the outer loop, so first is the leftmost inked column and last the rightmost.
    // Ink in columns 6 to 30 of 80 gives gaps of 6 and 49.
    for (int x = 0; x < image.width(); ++x)
      for (int y = 0; y < image.height(); ++y)
        if (pixelAt(image, x, y) == platform::resolveColour(platform::clWindowText)) {
          if (first < 0) first = x;
          last = x;
        }
    // Without ink, first stays -1, and a left gap of -1 would pass the check against 7, so the
    // test has to stop here.
    ASSERT_GE(first, 0) << "a caption is painted";
    const int leftGap = first, rightGap = image.width() - 1 - last;
    // The limit of 7 allows 2 pixels beyond the 5-pixel inset for blank space at the side of a
    // glyph.
    switch (c.alignment) {
      case platform::TAlignment::taLeftJustify:
        EXPECT_LE(leftGap, 7);
        break;
      case platform::TAlignment::taRightJustify:
        EXPECT_LE(rightGap, 7);
        break;
      default:
        EXPECT_LE(std::abs(leftGap - rightGap), 2);
    }
  }
}

}  // namespace
