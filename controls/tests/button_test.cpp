/*
 * Renders button controls into images and sends them mouse, key and focus events, then checks
 * pixels, click counts and property values. Three fixtures carry the shared state: a grey parent
 * for painting, a form with hand-driven timers for repeating clicks, and a form with an edit and
 * two buttons for dialog keys. In the dialog fixture the click handlers append to one string,
 * which a test compares with the clicks it expects. Tests that depend on focus first show the form
 * and make it the active window. Tests without a fixture call ensureGuiApplication before they
 * build their first widget.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>

#include "controls/bit_btn.h"
#include "controls/control_button.h"
#include "controls/custom_button.h"
#include "controls/glyph.h"
#include "platform/gui/form.h"
#include "platform/gui/system_colours.h"
#include "platform/gui/testing/widget_harness.h"

using platform::TColor;
using platform::TRect;
using platform::testing::pixelAt;

namespace {

// A new QImage holds uninitialised pixels, so the fill is what makes the result predictable.
QImage solid(int w, int h, QRgb colour) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

// Converting to RGB32 drops the alpha channel, so colour checks work on one pixel format. Checks
// for transparency must call renderImage directly.
QImage rgbImage(platform::Control& control) {
  return control.renderImage().convertToFormat(QImage::Format_RGB32);
}

// Base classes are constructed before members, so the WithGuiApplication base is ready before
// parent is built. SetUp runs after the members exist and would be too late for that.
class ButtonTest : public ::testing::Test, platform::testing::WithGuiApplication {
 protected:
  void SetUp() override {
    platform::testing::ensureGuiApplication();
    // This grey differs from the frame and gradient colours tested below, so finding it in a
    // corner shows that the parent's colour was used there.
    parent.setColor(0xF0F0F0);
    parent.resize(200, 100);
  }
  platform::Control parent;
};

TEST_F(ButtonTest, RoundCornersGradientAndFrame) {
  // The button keeps its default size. The probes take it as 80 × 25, so its last pixel is (79,
  // 24).
  TKxButton button(&parent);
  const QImage image = rgbImage(button);
  platform::testing::writeSnapshot(image, "button_plain");
  for (auto [x, y] : {std::pair{0, 0}, {79, 0}, {0, 24}, {79, 24}}) EXPECT_EQ(pixelAt(image, x, y), 0xF0F0F0u);
  // One pixel diagonally inside each corner, where the rounding uses a shade lighter than the
  // 0x808080 frame.
  for (auto [x, y] : {std::pair{1, 1}, {78, 1}, {1, 23}, {78, 23}}) EXPECT_EQ(pixelAt(image, x, y), 0x949494u);
  // (0, 1) and (1, 0) touch the corner pixel and are already frame, so the rounding cuts away a
  // single pixel per corner.
  for (auto [x, y] : {std::pair{0, 1}, {1, 0}, {79, 12}, {40, 24}}) EXPECT_EQ(pixelAt(image, x, y), 0x808080u);
  EXPECT_EQ(pixelAt(image, 40, 1), 0xFFFFFFu) << "gradient starts at Color";
  EXPECT_EQ(pixelAt(image, 40, 23), 0xC0C0C0u) << "and ends at FlatButtonColor";
  // Halfway down, the low byte must lie strictly between both ends. Two flat bands of the end
  // colours would fail here.
  EXPECT_LT(pixelAt(image, 40, 12) & 0xFF, 0xFFu);
  EXPECT_GT(pixelAt(image, 40, 12) & 0xFF, 0xC0u);

  button.setRoundStyle(false);
  const QImage square = rgbImage(button);
  // Without rounding the frame runs through the corner, and the gradient's first row reaches (1,
  // 1).
  EXPECT_EQ(pixelAt(square, 0, 0), 0x808080u);
  EXPECT_EQ(pixelAt(square, 1, 1), 0xFFFFFFu);
}

TEST_F(ButtonTest, OnAFormTheCornersShowTheFormsColour) {
  platform::Form form;
  form.resize(120, 60);
  TKxButton button(&form);
  const TColor face = platform::resolveColour(platform::clBtnFace);
  EXPECT_EQ(pixelAt(rgbImage(button), 0, 0), face) << "a form is button face by default";
  form.setColor(0x00FF00);
  // The same button is rendered again without being told of the change, so the corner colour has
  // to follow the form's current colour.
  EXPECT_EQ(pixelAt(rgbImage(button), 79, 24), 0x00FF00u);
  // (100, 50) lies outside the 80 × 25 button, so this pixel comes from the form's own painting.
  EXPECT_EQ(pixelAt(platform::testing::render(form), 100, 50), 0x00FF00u) << "and paints itself in it";
  platform::Control follower(&form);
  follower.setParentColor(true);
  EXPECT_EQ(follower.color(), 0x00FF00u);
}

// The frame is hot while the pointer is over the button or the button has the focus. The steps go
// through pointer alone, neither, focus after the pointer has left, and neither again.
TEST_F(ButtonTest, HotFrameFollowsPointerUnlessFocused) {
  platform::Form form;
  TKxButton button(&form);
  TKxButton other(&form);
  // Both buttons start at (0, 0), so one is moved below the other.
  other.move(0, 40);
  button.setFrameHotTrack(true);
  button.setFrameHotColor(platform::clRed);
  form.show();
  QApplication::setActiveWindow(&form);
  // The focus is parked on the other button, because a focused button shows the hot frame without
  // any pointer.
  other.setFocus();
  // Renders afresh on each call and reads the middle of the left edge, away from the rounded
  // corners.
  const auto frame = [&] { return pixelAt(rgbImage(button), 0, 12); };
  EXPECT_EQ(frame(), 0x808080u);
  platform::testing::sendEnter(button);
  EXPECT_EQ(frame(), platform::clRed);
  platform::testing::sendLeave(button);
  EXPECT_EQ(frame(), 0x808080u);
  button.setFocus();
  ASSERT_TRUE(button.hasFocus());
  platform::testing::sendEnter(button);
  platform::testing::sendLeave(button);
  EXPECT_EQ(frame(), platform::clRed) << "a focused button stays hot";
  other.setFocus();
  EXPECT_EQ(frame(), 0x808080u);
}

TEST_F(ButtonTest, DisabledCaptionIsEmbossed) {
  TKxButton button(&parent);
  // The gradient runs from Color to FlatButtonColor, 0xC0C0C0 by default. Making both ends equal
  // gives a flat face, so white pixels can come from the caption alone.
  button.setColor(0xC0C0C0);
  button.setCaption("WM");
  button.setEnabled(false);
  const QImage image = rgbImage(button);
  platform::testing::writeSnapshot(image, "button_disabled");
  int white = 0, grey = 0;
  // The bounds stay inside the frame and the shaded corner pixels, whose colours would disturb the
  // counts.
  for (int y = 2; y < 23; ++y)
    for (int x = 2; x < 78; ++x) {
      const TColor c = pixelAt(image, x, y);
      grey += c == 0x808080;
      if (c != 0xFFFFFF) continue;
      ++white;
      // The grey text covers the white copy where they overlap. A white pixel that is still
      // visible must therefore have its grey original at (x - 1, y - 1).
      EXPECT_EQ(pixelAt(image, x - 1, y - 1), 0x808080u) << "white copy one pixel right and down, at " << x;
    }
  // Without these floors the loop would also pass on a button that drew no caption.
  EXPECT_GT(white, 5);
  EXPECT_GT(grey, 5);
}

TEST_F(ButtonTest, TakesItsFrameControllersSettingsByName) {
  TKxButton button(&parent);
  {
    // The inner scope destroys the controller while the button is still alive and attached to it.
    TKxFrameController controller;
    controller.setFrameColor(0x123456);
    controller.setFlatButtonColor(0x654321);
    button.setFrameController(&controller);
    EXPECT_EQ(button.frameColor(), 0x123456u);
    EXPECT_EQ(button.flatButtonColor(), 0x654321u);
    EXPECT_EQ(button.color(), platform::clWindow);
    // A setting changed after attaching must reach the button without attaching again.
    controller.setFrameHotTrack(true);
    EXPECT_TRUE(button.frameHotTrack());
    // Leaving a controller does not reset anything: the button keeps 0x123456, the last value it
    // was given.
    button.setFrameController(nullptr);
    controller.setFrameColor(0x111111);
    EXPECT_EQ(button.frameColor(), 0x123456u) << "a control that left hears no more";
    // Attached once more so that the controller's destructor runs with a live link, which is the
    // case checked after the scope.
    button.setFrameController(&controller);
  }
  EXPECT_EQ(button.frameController(), nullptr) << "a destroyed controller is let go";
}

TEST_F(ButtonTest, AControllersParentColorPassesButtonsOver) {
  // Buttons have no ParentColor to hand out to: they keep their own colour.
  TKxFrameController controller;
  controller.setParentColor(true);
  TKxButton button(&parent);
  button.setColor(0xFFF0E0);
  // Attaching hands over the controller's settings at once. ParentColor must be skipped without an
  // effect on the button's colour, while FrameColor still gets through below.
  button.setFrameController(&controller);
  EXPECT_FALSE(button.parentColor());
  EXPECT_EQ(button.color(), 0xFFF0E0u);
  controller.setFrameColor(0x123456);
  EXPECT_EQ(button.frameColor(), 0x123456u);
  button.setFrameController(nullptr);
}

TEST_F(ButtonTest, ClassNamesAndPropertiesByName) {
  TKxBitBtn button(&parent);
  // The names run up the class chain from the button's own class to QWidget. The lower-case one
  // shows that the comparison ignores case.
  for (const char* name : {"TKxBitBtn", "tkxbutton", "TKxCustomButton", "Control", "QWidget"})
    EXPECT_TRUE(platform::inheritsClassName(&button, name)) << name;
  EXPECT_FALSE(platform::inheritsClassName(&button, "TKxPanel"));
  EXPECT_FALSE(platform::inheritsClassName(nullptr, "TKxBitBtn"));
  // What the skin pass sets on every bit button.
  EXPECT_TRUE(button.setProperty("Color", 0xFFF0E0u));
  // QObject::setProperty returns true for a declared property and false when it merely adds a
  // dynamic one, so the result proves that the name is known to the class.
  EXPECT_TRUE(button.setProperty("FrameHotTrack", true));
  EXPECT_TRUE(button.setProperty("Height", 23));
  EXPECT_EQ(button.color(), 0xFFF0E0u);
  EXPECT_TRUE(button.frameHotTrack());
  EXPECT_EQ(button.height(), 23);
  EXPECT_EQ(button.width(), 80);
}

// 64 / 16 gives 4 glyphs, and 16 / 16 gives 1. 80 / 16 would be 5, and the count falls to 1
// instead. 50 is no multiple of 16, so the earlier count of 2 stays, as it does for an empty
// image.
TEST(Glyphs, NumGlyphsFollowsTheGlyphShape) {
  struct Case { int w, h, before, after; };
  const Case cases[] = {{64, 16, 1, 4}, {80, 16, 2, 1}, {50, 16, 2, 2}, {16, 16, 3, 1}, {0, 16, 2, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    const QImage glyph = c.w > 0 ? solid(c.w, c.h, qRgb(1, 2, 3)) : QImage();
    EXPECT_EQ(NumGlyphsForGlyph(glyph, c.before), c.after);
  }
  platform::testing::ensureGuiApplication();
  TKxControlButton small;
  TKxBitBtn bit;
  // Neither button is told a count: setting the glyph has to work it out from the 64 × 16 shape.
  small.setGlyph(solid(64, 16, qRgb(1, 2, 3)));
  bit.SetGlyph(solid(64, 16, qRgb(1, 2, 3)));
  EXPECT_EQ(small.numGlyphs(), 4);
  EXPECT_EQ(bit.numGlyphs(), 4);
}

TEST(ControlButton, PaintsTheGlyphCellWithItsKeyColourClear) {
  platform::testing::ensureGuiApplication();
  TKxControlButton button;
  const QImage empty = button.renderImage();
  // Reading the bits as one run of QRgb relies on a 32-bit format, where QImage rows have no
  // padding between them.
  EXPECT_TRUE(std::all_of(reinterpret_cast<const QRgb*>(empty.constBits()),
                          reinterpret_cast<const QRgb*>(empty.constBits()) + empty.width() * empty.height(),
                          [](QRgb p) { return qAlpha(p) == 0; }))
      << "no glyph, nothing painted";

  // Two 8 × 8 cells side by side, the left one red and the right one blue, so the colour found
  // later tells which cell was painted.
  QImage glyph = solid(16, 8, qRgb(255, 0, 0));
  for (int x = 8; x < 16; ++x)
    for (int y = 0; y < 8; ++y) glyph.setPixel(x, y, qRgb(0, 0, 255));
  // The cell's bottom left pixel and one inside it share a magenta. The inner one is checked
  // below, at (4 + 3, 6 + 3) = (7, 9).
  glyph.setPixel(0, 7, qRgb(255, 0, 255));
  glyph.setPixel(3, 3, qRgb(255, 0, 255));
  button.setGlyph(glyph);
  ASSERT_EQ(button.numGlyphs(), 2);
  // The 8 × 8 cell is centred in the 17 × 21 button shrunk by 1: at (4, 6).
  QImage image = button.renderImage();
  // The cell starts at (4, 6) because (16 - 8) / 2 = 4 and (20 - 8) / 2 = 6, so (5, 7) is the
  // cell's pixel (1, 1).
  EXPECT_EQ(image.pixel(5, 7), qRgb(255, 0, 0));
  EXPECT_EQ(qAlpha(image.pixel(7, 9)), 0) << "the key colour is clear";
  button.setEnabled(false);
  image = button.renderImage();
  EXPECT_EQ(image.pixel(5, 7), qRgb(0, 0, 255)) << "second cell when disabled";
}

TEST(ControlButton, ArrowsAreSymmetricAndCentred) {
  platform::testing::ensureGuiApplication();
  struct Case { TKxControlButtonStyle style; int width, height; };
  // The 17 × 21 face shrunk by 1 has its centre at (8, 10).
  const Case cases[] = {{cbsLeft, 4, 7}, {cbsRight, 4, 7}, {cbsUp, 7, 4}, {cbsDown, 7, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    TKxControlButton button;
    button.setStyle(c.style);
    const QImage image = rgbImage(button);
    // The start values lie outside the image on the wrong side, so the first black pixel sets all
    // four edges of the bounding box.
    int left = 99, top = 99, right = -1, bottom = -1, count = 0;
    // Leaves out the outermost pixels of the 17 × 21 face, so that its border is not counted as
    // part of the arrow.
    for (int y = 1; y < 20; ++y)
      for (int x = 1; x < 16; ++x) {
        if (pixelAt(image, x, y) != platform::clBlack) continue;
        ++count;
        left = std::min(left, x), top = std::min(top, y), right = std::max(right, x), bottom = std::max(bottom, y);
        // Up and down arrows are 7 wide and mirror about x = 8, so x pairs with 16 - x. Left and
        // right arrows mirror about y = 10, so y pairs with 20 - y.
        if (c.width == 7) EXPECT_EQ(pixelAt(image, 16 - x, y), platform::clBlack) << "mirrored at " << x;
        else EXPECT_EQ(pixelAt(image, x, 20 - y), platform::clBlack) << "mirrored at " << y;
      }
    // Four rows or columns of 1, 3, 5 and 7 pixels make 16. Together with the box and the mirror
    // check this rules out gaps.
    EXPECT_EQ(count, 16);
    EXPECT_EQ(right - left + 1, c.width);
    EXPECT_EQ(bottom - top + 1, c.height);
    // left + right is twice the centre. A side of 4 pixels cannot be centred on a whole pixel:
    // columns 6 to 9 give 15, not 16, hence the tolerance of 1.
    EXPECT_LE(std::abs((left + right) - 16), 1);
    EXPECT_LE(std::abs((top + bottom) - 20), 1);
  }
}

// A repeating control button on a shown form, with timers fired by hand.
class RepeatingButtonTest : public ::testing::Test, platform::testing::WithGuiApplication {
 protected:
  void SetUp() override {
    button.setRepeatClicks(true);
    button.OnClick = [this] { ++clicks; };
    form.show();
  }
  // Members are built in this order and destroyed in reverse, so the fake timers are in place
  // before the button exists and outlive it.
  platform::testing::FakeTimers timers;
  platform::Form form;
  // Although a child of the form, the button is a member declared after it. It is destroyed first
  // and leaves the form's child list, so the form does not delete it.
  TKxControlButton button{&form};
  int clicks = 0;
};

TEST_F(RepeatingButtonTest, RepeatsAfterTheInitialDelayUntilReleased) {
  QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(5, 5));
  // The press itself does not click. The first click comes at 400 ms and the next ones 100 ms
  // apart.
  timers.advance(399);
  EXPECT_EQ(clicks, 0);
  timers.advance(1);
  EXPECT_EQ(clicks, 1);
  timers.advance(100);
  EXPECT_EQ(clicks, 2);
  // The clock goes from 500 to 750 ms, which passes the repeats at 600 and 700 and makes four
  // clicks.
  timers.advance(250);
  EXPECT_EQ(clicks, 4);
  QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(40, 40));
  timers.advance(1000);
  EXPECT_EQ(clicks, 4) << "released outside: no click and no more repeats";

  // A short press and release inside the button counts once, so the earlier repeats have left no
  // state behind.
  QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(clicks, 5);
}

TEST_F(RepeatingButtonTest, DisablingOrHidingWhileHeldEndsThePress) {
  // A disabled or hidden widget gets no mouse release, so the press must end there.
  const std::pair<const char*, std::function<void(bool)>> ways[] = {
      {"disabled", [this](bool on) { button.setEnabled(on); }},
      {"hidden", [this](bool on) { button.setVisible(on); }},
  };
  for (const auto& [name, setOn] : ways) {
    SCOPED_TRACE(name);
    clicks = 0;
    // The second click, at 500 ms, disables or hides the button from inside its own handler, while
    // the repeat is still being processed.
    button.OnClick = [this, &setOn] {
      if (++clicks == 2) setOn(false);
    };
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(5, 5));
    timers.advance(500);
    EXPECT_EQ(clicks, 2);
    timers.advance(1000);
    EXPECT_EQ(clicks, 2) << "no more clicks";
    EXPECT_FALSE(button.isPressed());
    // Coming back must not revive the repeat. No release is sent in this loop, so the press has to
    // have ended when the button was switched off.
    setOn(true);
    timers.advance(1000);
    EXPECT_EQ(clicks, 2);
  }
}

TEST_F(RepeatingButtonTest, AFailingRepeatClickStopsTheTimer) {
  button.OnClick = [this] {
    ++clicks;
    throw std::runtime_error("click failed");
  };
  QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(5, 5));
  // The exception passes out of the timer callback to whoever drives the timers. The later second
  // without a click shows that the repeat did not stay armed.
  EXPECT_THROW(timers.advance(400), std::runtime_error);
  timers.advance(1000);
  EXPECT_EQ(clicks, 1);
}

TEST_F(RepeatingButtonTest, AZeroDelayStopsTheRepeatInsteadOfClickingAsFastAsItCan) {
  struct Case { int initialDelay, delay, clicksWhileHeld; };
  // A timer of interval 0 does not run, as the system's timers did not.
  const Case cases[] = {{0, 100, 0}, {400, 0, 1}};
  // With an initial delay of 0 the first wait does not run, so there is no click at all. With 400
  // and 0 the click at 400 ms comes and no repeat follows.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.initialDelay) + "/" + std::to_string(c.delay));
    clicks = 0;
    button.setInitialDelay(c.initialDelay);
    button.setDelay(c.delay);
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(5, 5));
    timers.advance(1000);
    EXPECT_EQ(clicks, c.clicksWhileHeld);
    // Released outside the button, so that ending the press adds no click and the next case starts
    // unpressed.
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(40, 40));
  }
}

// A form with an edit, a default OK button and a cancel button.
class DialogKeysTest : public ::testing::Test, platform::testing::WithGuiApplication {
 protected:
  void SetUp() override {
    platform::testing::ensureGuiApplication();
    // The form owns the edit and both buttons as its children and deletes them. The pointers are
    // for access alone.
    edit = new QLineEdit(&form);
    ok = new TKxButton(&form);
    ok->setCaption("&OK");
    ok->setDefault(true);
    ok->move(0, 30);
    cancel = new TKxButton(&form);
    cancel->setCaption("Cancel");
    cancel->setCancel(true);
    cancel->move(90, 30);
    // Each handler appends its name, so the string shows which button was clicked, how often and
    // in what order.
    ok->OnClick = [this] { clicked += "ok "; };
    cancel->OnClick = [this] { clicked += "cancel "; };
    form.resize(200, 80);
    form.show();
    // Qt gives widgets the keyboard focus within the active window, so setFocus and hasFocus in
    // the tests depend on this call.
    QApplication::setActiveWindow(&form);
  }
  platform::Form form;
  QLineEdit* edit;
  TKxButton *ok, *cancel;
  std::string clicked;
};

TEST_F(DialogKeysTest, EnterEscapeSpaceAndAccelerators) {
  struct Case {
    const char* name;
    char focus;  // 'e'dit, 'o'k or 'c'ancel
    int key;
    Qt::KeyboardModifiers modifiers;
    std::string clicked;
  };
  // The same key gives different results depending on the focus: Enter goes to the default button
  // from the edit, but to Cancel when Cancel has the focus. O needs Alt to reach the "&OK"
  // caption; without it the edit keeps the letter.
  const Case cases[] = {
      {"Enter in an edit goes to the default", 'e',
       Qt::Key_Return, {}, "ok "},
      {"Enter on a button clicks that button", 'c',
       Qt::Key_Return, {}, "cancel "},
      {"keypad Enter", 'e', Qt::Key_Enter,
       Qt::KeypadModifier, "ok "},
      {"Escape goes to the cancel button", 'o',
       Qt::Key_Escape, {}, "cancel "},
      {"Shift+Enter is no dialog key", 'e',
       Qt::Key_Return, Qt::ShiftModifier, ""},
      {"Space clicks the focused button", 'c',
       Qt::Key_Space, {}, "cancel "},
      {"Alt and the accelerator", 'e', Qt::Key_O,
       Qt::AltModifier, "ok "},
      {"a plain letter stays in the edit", 'e',
       Qt::Key_O, {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clicked.clear();
    // The edit and the buttons are unrelated pointer types, so one side is cast to give the
    // conditional a common type.
    QWidget* target = c.focus == 'e' ? static_cast<QWidget*>(edit) : c.focus == 'o' ? ok : cancel;
    target->setFocus();
    ASSERT_TRUE(target->hasFocus());
    QTest::keyClick(target, static_cast<Qt::Key>(c.key), c.modifiers);
    EXPECT_EQ(clicked, c.clicked);
  }
}

TEST_F(DialogKeysTest, ChangingDefaultMovesEnter) {
  // With the focus in the edit no button claims Enter for itself, so the key has to follow the
  // Default property.
  edit->setFocus();
  ok->setDefault(false);
  cancel->setDefault(true);
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(clicked, "cancel ");
  EXPECT_FALSE(ok->isActiveDefault());
}

TEST_F(DialogKeysTest, ADefaultShownAgainLeavesEnterWithTheFocusedButton) {
  cancel->setFocus();
  ASSERT_TRUE(cancel->hasFocus());
  // Showing a default button again must not make it the active default while another button has
  // the focus.
  ok->hide();
  ok->show();
  EXPECT_FALSE(ok->isActiveDefault());
  QTest::keyClick(cancel, Qt::Key_Return);
  EXPECT_EQ(clicked, "cancel ");
}

TEST_F(DialogKeysTest, EnterFromACheckBoxGoesToTheDefault) {
  // Only push buttons take Enter for themselves; a check box is no push button.
  auto* check = new QCheckBox(QStringLiteral("记住"), &form);
  check->move(0, 60);
  // A child added to a form that is already shown stays hidden until it is shown itself, and a
  // hidden widget cannot take the focus.
  check->show();
  check->setFocus();
  ASSERT_TRUE(check->hasFocus());
  QTest::keyClick(check, Qt::Key_Return);
  EXPECT_EQ(clicked, "ok ");
  EXPECT_TRUE(ok->isActiveDefault());

  clicked.clear();
  auto* push = new QPushButton(QStringLiteral("推"), &form);
  push->show();
  push->setFocus();
  ASSERT_TRUE(push->hasFocus());
  EXPECT_FALSE(ok->isActiveDefault()) << "a platform push button takes Enter itself";
}

TEST(DefaultButton, ADefaultSetBeforeAnyFocusIsActive) {
  platform::testing::ensureGuiApplication();
  platform::Form form;
  TKxButton button(&form);
  form.show();
  ASSERT_EQ(form.focusWidget(), nullptr);
  // With no focused widget there is no focus change to activate the default, so setDefault has to
  // do it at once.
  button.setDefault(true);
  EXPECT_TRUE(button.isActiveDefault());
  int clicks = 0;
  button.OnClick = [&] { ++clicks; };
  // Nothing has the focus to receive a key event, so the key is offered to the form directly. True
  // means that a button took it.
  EXPECT_TRUE(form.offerDialogKey(Qt::Key_Return));
  EXPECT_EQ(clicks, 1);
}

TEST_F(DialogKeysTest, ADisabledDefaultIgnoresEnter) {
  ok->setEnabled(false);
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(clicked, "");
}

TEST_F(DialogKeysTest, ModalResultEndsTheDialogBeforeOnClickRuns) {
  // The fixture has already shown the form, so it is hidden before open starts it as a dialog.
  // open returns while the dialog is up, which lets the test click.
  form.hide();
  ok->setModalResult(platform::mrOk);
  // Starts as true, so a handler that is not called also fails the test.
  bool visibleDuringClick = true;
  ok->OnClick = [&] { visibleDuringClick = form.isVisible(); };
  form.open();
  QApplication::setActiveWindow(&form);
  ASSERT_TRUE(form.isVisible());
  QTest::mouseClick(ok, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_FALSE(form.isVisible());
  EXPECT_FALSE(visibleDuringClick);
  EXPECT_EQ(form.result(), platform::mrOk);
  EXPECT_EQ(form.modalResult(), platform::mrOk);
}

// Opens the caption rectangle, which moves with the pressed look.
class OpenButton : public TKxButton {
 public:
  using TKxButton::TKxButton;
  using TKxCustomButton::GetCaptionRect;
};

TEST_F(DialogKeysTest, DisablingOrHidingWhileHeldEndsThePress) {
  auto* held = new OpenButton(&form);
  held->move(0, 55);
  held->show();
  held->OnClick = [this] { clicked += "held "; };
  // The caption rectangle at rest. A different rectangle later on means that the button is drawn
  // as pressed.
  const TRect released = held->GetCaptionRect();
  // A disabled or hidden widget is sent no release: the press ends there, or
  // the button would show pressed under the pointer once it is back.
  const std::pair<const char*, std::function<void(bool)>> ways[] = {
      {"disabled", [held](bool on) { held->setEnabled(on); }},
      {"hidden", [held](bool on) { held->setVisible(on); }},
  };
  for (const auto& [name, setOn] : ways) {
    SCOPED_TRACE(name);
    QTest::mousePress(held, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_NE(held->GetCaptionRect(), released) << "pressed look";
    setOn(false);
    setOn(true);
    // The button is usable again and the pointer is over it, which is when a leftover press would
    // show. The release that follows must not count as a click either.
    QTest::mouseMove(held, QPoint(12, 12));
    EXPECT_EQ(held->GetCaptionRect(), released);
    QTest::mouseRelease(held, Qt::LeftButton, {}, QPoint(12, 12));
    EXPECT_EQ(clicked, "");
  }
}

TEST_F(DialogKeysTest, SpaceHeldWhenTheFocusMovesOnLetsTheButtonUp) {
  auto* held = new OpenButton(&form);
  held->move(0, 55);
  held->show();
  held->OnClick = [this] { clicked += "held "; };
  const TRect released = held->GetCaptionRect();
  held->setFocus();
  QTest::keyPress(held, Qt::Key_Space);
  EXPECT_NE(held->GetCaptionRect(), released) << "pressed look";
  // The key release goes to the edit, so the button gets no key-up event. Losing the focus has to
  // end the press, without a click.
  edit->setFocus();
  QTest::keyRelease(edit, Qt::Key_Space);
  EXPECT_EQ(held->GetCaptionRect(), released) << "no longer pressed";
  EXPECT_EQ(clicked, "");
}

TEST_F(DialogKeysTest, PressReleasedOutsideDoesNotClick) {
  QTest::mousePress(cancel, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_TRUE(cancel->hasFocus());
  // x = 200 is beyond the 80 pixel wide button. The press still gave it the focus, but a click
  // needs the release inside as well.
  QTest::mouseRelease(cancel, Qt::LeftButton, {}, QPoint(200, 10));
  EXPECT_EQ(clicked, "");
}

TEST(BitBtn, DisabledIndexAndGreyedImages) {
  platform::testing::ensureGuiApplication();
  platform::ImageList list(16, 16);
  // Image i has green 40 * i, so the painted colour gives the index away: 120 is image 3 and 200
  // is image 5.
  for (int i = 0; i < 6; ++i) list.addMasked(solid(16, 16, qRgb(200, 40 * i, 0)), platform::clNone);
  TKxBitBtn button;
  button.SetImages(&list);
  button.SetImageIndex(3);
  button.SetDisabledIndex(5);
  const TRect glyph = button.GetGlyphRect();
  const auto centre = [&] {
    return pixelAt(rgbImage(button), glyph.left + 8, glyph.top + 8);
  };
  EXPECT_EQ(centre(), platform::rgb(200, 120, 0));
  button.setEnabled(false);
  EXPECT_EQ(centre(), platform::rgb(200, 200, 0));
  // With no disabled image the picture must turn grey, which shows as equal red, green and blue.
  button.SetDisabledIndex(-1);
  const TColor greyed = centre();
  EXPECT_EQ(platform::redOf(greyed), platform::greenOf(greyed));
  EXPECT_EQ(platform::greenOf(greyed), platform::blueOf(greyed));
  button.SetImages(nullptr);
}

TEST(BitBtn, FollowsItsActionAndLetsGoOfDestroyedLinks) {
  platform::testing::ensureGuiApplication();
  platform::Form form;
  auto& button = *new TKxBitBtn(&form);
  button.resize(80, 24);
  form.show();
  QApplication::setActiveWindow(&form);
  // List and action are held by unique_ptr so that the test can destroy them while the button
  // still refers to them.
  auto list = std::make_unique<platform::ImageList>(16, 16);
  list->addMasked(solid(16, 16, qRgb(10, 20, 30)), platform::clNone);
  button.SetImages(list.get());
  auto action = std::make_unique<platform::Action>();
  int runs = 0;
  action->Caption = "买入";
  action->ImageIndex = 0;
  action->OnExecute = [&] { ++runs; };
  button.SetAction(action.get());
  EXPECT_EQ(button.caption(), "买入");
  EXPECT_EQ(button.imageIndex(), 0);

  // Setting the field does not tell anyone; changed() passes the new index on to the button.
  action->ImageIndex = 4;
  action->changed();
  EXPECT_EQ(button.imageIndex(), 4);
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(runs, 1);
  // Even an empty handler counts as set, so the click no longer runs the action.
  button.OnClick = [] {};
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(runs, 1) << "an OnClick of its own replaces the action";

  // Destroyed first, neither may be used by the button afterwards.
  action.reset();
  list.reset();
  EXPECT_EQ(button.action(), nullptr);
  EXPECT_EQ(button.images(), nullptr);
  (void)button.renderImage();
}

TEST(BitBtn, GlyphLayoutsAndMargin) {
  platform::testing::ensureGuiApplication();
  TKxBitBtn button;
  button.SetGlyph(solid(16, 16, qRgb(0, 0, 0)));
  button.SetMargin(-2);
  EXPECT_EQ(button.margin(), 2) << "below -1 is ignored";
  struct Case { TButtonLayout layout; TRect glyph; };
  // Caption area (5, 6, 75, 20), margin 2, spacing 4.
  const Case cases[] = {
      {blGlyphLeft, {7, 5, 23, 21}},
      {blGlyphRight, {57, 5, 73, 21}},
      {blGlyphTop, {32, 8, 48, 24}},
      {blGlyphBottom, {32, 2, 48, 18}},
  };
  for (const Case& c : cases) {
    // On the left the glyph starts at 5 + 2 = 7; on the right it starts at 75 - 2 - 16 = 57. At
    // the top it starts at 6 + 2 = 8, at the bottom at 20 - 2 - 16 = 2. The other axis is centred:
    // 40 - 8 = 32 and 13 - 8 = 5.
    button.SetLayout(c.layout);
    EXPECT_EQ(button.GetGlyphRect(), c.glyph) << c.layout;
  }

  // Margin -1: glyph and text block centred together; the text is one line here.
  button.resize(80, 40);
  button.setCaption("OK");
  button.SetMargin(-1);
  // Nothing is drawn here. The canvas just measures text in the button's own font, as the line
  // height depends on the fonts installed.
  QImage scratch(1, 1, QImage::Format_RGB32);
  platform::Canvas canvas(scratch);
  canvas.font() = button.textFont();
  const int h = canvas.textHeight("OK");
  const int v = (40 - h - 16 - 4) / 2;
  // Caption area now (5, 6, 75, 35).
  const Case centred[] = {
      {blGlyphLeft, {5, 12, 21, 28}},
      {blGlyphRight, {59, 12, 75, 28}},
      {blGlyphTop, {32, v, 48, v + 16}},
      {blGlyphBottom, {32, 6 + v + h, 48, 6 + v + h + 16}},
  };
  for (const Case& c : centred) {
    button.SetLayout(c.layout);
    EXPECT_EQ(button.GetGlyphRect(), c.glyph) << c.layout;
  }
  button.SetGlyph(QImage());
  EXPECT_TRUE(button.GetGlyphRect().isEmpty());
}

}  // namespace
