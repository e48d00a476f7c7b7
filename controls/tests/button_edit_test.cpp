/*
 * Tests an edit with a main and an alternative button inside it: shortcuts, refused typing,
 * layout, colours, glyphs and focus. Most tests share a fixture that counts the clicks of both
 * buttons, then send real key, mouse or focus events and compare the counts, text and geometry.
 * Tests that depend on focus first show and activate the window, since a widget gets the keyboard
 * focus only in an active window.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>

#include "controls/button_edit.h"
#include "controls/control_helpers.h"
#include "controls/numeric_edit.h"
#include "platform/gui/custom_panel.h"
#include "platform/gui/form.h"
#include "platform/gui/testing/widget_harness.h"

using platform::TShortCut;

namespace {

// Base classes are constructed before members, so the application is set up before the host
// widget, as Qt requires. The host is the parent of the edit and deletes it.
class ButtonEditTest : public ::testing::Test, platform::testing::WithGuiApplication {
 protected:
  ButtonEditTest() {
    host.resize(300, 120);
    edit = new TKxButtonEdit(&host);
    // The width of 121 and height of 20 return in the geometry the layout test expects.
    edit->setGeometry(20, 20, 121, 20);
    edit->OnButtonClick = [this] { ++mainClicks; };
    edit->OnAltBtnClick = [this] { ++altClicks; };
  }
  platform::CustomPanel host;
  TKxButtonEdit* edit;
  int mainClicks = 0, altClicks = 0;
};

// The main button's shortcut is never set here, so the F4 cases rely on its default. The
// alternative button has none when its value is 0.
TEST_F(ButtonEditTest, ShortCutsClickTheirShownButtonAndTypeNothing) {
  using B = TKxCustomButtonEdit;
  struct Case {
    const char* what;
    bool mainShown, altShown;
    TShortCut altShortCut;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int main, alt;
  };
  const Case cases[] = {
      {"F4 clicks the main button", true, false, 0, Qt::Key_F4, Qt::NoModifier, 1, 0},
      {"Ctrl+F4 is another shortcut", true, false, 0, Qt::Key_F4, Qt::ControlModifier, 0, 0},
      {"main hidden: F4 does nothing", false, false, 0, Qt::Key_F4, Qt::NoModifier, 0, 0},
      {"main hidden, alt on F4", false, true, platform::VK_F4, Qt::Key_F4, Qt::NoModifier, 0, 1},
      {"main first when both share F4", true, true, platform::VK_F4, Qt::Key_F4, Qt::NoModifier, 1, 0},
      {"a letter shortcut types nothing", true, true, 'K', Qt::Key_K, Qt::NoModifier, 0, 1},
      {"hidden alt: the letter is typed", true, false, 'K', Qt::Key_K, Qt::NoModifier, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // One edit serves all cases, so text, counts, visibility and shortcut are set anew for each;
    // otherwise a K typed or a shortcut set earlier would leak into the next.
    edit->clear();
    mainClicks = altClicks = 0;
    edit->SetVisible(B::MainButton, c.mainShown);
    edit->SetVisible(B::AltButton, c.altShown);
    edit->SetShortCut(B::AltButton, c.altShortCut);
    QTest::keyClick(edit, c.key, c.modifiers);
    EXPECT_EQ(mainClicks, c.main);
    EXPECT_EQ(altClicks, c.alt);
    // The text must stay empty when a button was clicked, and also for F4, which types nothing.
    // Only the last case expects text: its button is hidden, so the K reaches the edit.
    EXPECT_EQ(edit->text().isEmpty(), c.main + c.alt > 0 || c.key == Qt::Key_F4);
  }
}

// Alt+A is claimed twice, by the label of the amount edit and by the alternative button. The
// button wins while it is shown; once it is hidden, the same key moves the focus to the amount
// edit and the click count stays at 1.
TEST(ButtonEditShortCutTest, ItsOwnShortCutComesBeforeTheWindowsAccelerators) {
  // Declared first so that it is destroyed last, after the form and its edits.
  platform::testing::WithGuiApplication app;
  platform::Form form;
  form.resize(300, 120);
  auto* amount = new TKxEdit(&form);
  amount->setGeometry(100, 60, 121, 20);
  amount->setCaption("&Amount");
  auto* edit = new TKxButtonEdit(&form);
  edit->setGeometry(100, 20, 121, 21);
  edit->SetVisible(TKxCustomButtonEdit::AltButton, true);
  edit->SetShortCut(TKxCustomButtonEdit::AltButton, platform::scAlt | 'A');
  int altClicks = 0;
  edit->OnAltBtnClick = [&] { ++altClicks; };
  form.show();
  QApplication::setActiveWindow(&form);
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_A, Qt::AltModifier);
  EXPECT_EQ(altClicks, 1);
  EXPECT_TRUE(edit->hasFocus());
  edit->SetVisible(TKxCustomButtonEdit::AltButton, false);
  QTest::keyClick(edit, Qt::Key_A, Qt::AltModifier);
  EXPECT_EQ(altClicks, 1);
  EXPECT_TRUE(amount->hasFocus()) << "without its button the accelerator is the label's again";
  form.hide();
}

TEST_F(ButtonEditTest, WithoutKeyEditingEveryChangeIsRefused) {
  edit->setText("abc");
  edit->setAllowKeyEdit(false);
  // Without text on the clipboard a paste would change nothing and the two paste keys would prove
  // little. Selecting all below does the same for Backspace, Delete and cut.
  QApplication::clipboard()->setText("pasted");
  platform::testing::BeepCounter beeps;
  const std::pair<Qt::Key, Qt::KeyboardModifiers> refused[] = {
      {Qt::Key_A, Qt::NoModifier},         {Qt::Key_1, Qt::NoModifier},       {Qt::Key_Space, Qt::NoModifier},
      {Qt::Key_Backspace, Qt::NoModifier}, {Qt::Key_Delete, Qt::NoModifier},  {Qt::Key_V, Qt::ControlModifier},
      {Qt::Key_X, Qt::ControlModifier},    {Qt::Key_Insert, Qt::ShiftModifier},
  };
  edit->selectAll();
  for (auto [key, modifiers] : refused) QTest::keyClick(edit, key, modifiers);
  EXPECT_EQ(edit->text(), "abc");
  // One beep for each of the eight refused keys.
  EXPECT_EQ(beeps.count(), 8);
  QTest::keyClick(edit, Qt::Key_Left);
  QTest::keyClick(edit, Qt::Key_F4);
  EXPECT_EQ(beeps.count(), 8) << "moving and shortcuts are not refused";
  EXPECT_EQ(mainClicks, 1);
  host.show();
  QMenu* menu = platform::testing::openContextMenu(*edit);
  ASSERT_NE(menu, nullptr);
  for (const auto command :
       {platform::EditMenuCommand::Cut, platform::EditMenuCommand::Paste, platform::EditMenuCommand::Delete}) {
    const QAction* action = platform::testing::editMenuAction(*menu, command);
    ASSERT_NE(action, nullptr);
    EXPECT_FALSE(action->isEnabled()) << "the menu's " << action->text().toStdString();
  }
  menu->close();
  edit->setAllowKeyEdit(true);
  // The selection and the Left key have moved the cursor, so End is needed for the d to land after
  // abc.
  QTest::keyClick(edit, Qt::Key_End);
  QTest::keyClick(edit, Qt::Key_D);
  EXPECT_EQ(edit->text(), "abcd");
}

// The button pair keeps 2 pixels from the edit's edges, and the text margin is the pair's width
// plus 4. One 17 pixel button puts the pair at x 102, two put it at 85, and a single one of 25 at
// 94. Hiding the main button moves the other to x 0 within the pair.
TEST_F(ButtonEditTest, ButtonsSitInsideTheRightEdge) {
  using B = TKxCustomButtonEdit;
  TKxButtonPair* pair = edit->buttonPair();
  EXPECT_EQ(pair->geometry(), QRect(121 - 17 - 2, 2, 17, 16));
  EXPECT_EQ(edit->textMargins().right(), 17 + 4);
  edit->SetVisible(B::AltButton, true);
  EXPECT_EQ(pair->geometry(), QRect(121 - 34 - 2, 2, 34, 16));
  EXPECT_EQ(edit->GetButton(B::MainButton)->geometry(), QRect(0, 0, 17, 15));
  EXPECT_EQ(edit->GetButton(B::AltButton)->geometry(), QRect(17, 0, 17, 15));
  edit->SetVisible(B::MainButton, false);
  EXPECT_EQ(edit->GetButton(B::AltButton)->x(), 0);
  edit->SetWidth(B::AltButton, 25);
  EXPECT_EQ(pair->geometry(), QRect(121 - 25 - 2, 2, 25, 16));
  EXPECT_EQ(edit->textMargins().right(), 25 + 4);
  host.setLayoutDirection(Qt::RightToLeft);
  EXPECT_EQ(pair->geometry(), QRect(2, 2, 25, 16)) << "inside the left edge when right to left";
  // Right to left, the wide margin of 29 changes sides with the buttons and the right one falls to
  // 2.
  EXPECT_EQ(std::pair(edit->textMargins().left(), edit->textMargins().right()), std::pair(25 + 4, 2));
}

TEST_F(ButtonEditTest, ButtonsShowTheFlatButtonColourWhileHot) {
  constexpr platform::TColor kEdit = 0xFFFFFF, kFlat = 0x00FFFF;
  edit->setColor(kEdit);
  edit->setFlatButtonColor(kFlat);
  // Samples one pixel in from the pair's corner in a fresh rendering, so each check sees the
  // current colour.
  const auto behindButton = [this] {
    const QPoint inPair = edit->buttonPair()->geometry().topLeft() + QPoint(1, 1);
    return platform::testing::pixelAt(platform::testing::render(*edit), inPair.x(), inPair.y());
  };
  EXPECT_EQ(behindButton(), kEdit);
  platform::testing::sendEnter(*edit);
  EXPECT_EQ(behindButton(), kFlat) << "under the mouse";
  platform::testing::sendLeave(*edit);
  EXPECT_EQ(behindButton(), kEdit);
  // The event is sent directly, so the host need not be shown or active for the edit to react to
  // focus.
  QFocusEvent in(QEvent::FocusIn);
  QApplication::sendEvent(edit, &in);
  EXPECT_EQ(behindButton(), kFlat) << "focused";
}

TEST_F(ButtonEditTest, GrowsToItsFontsLineHeight) {
  host.show();
  // A height of 8 is too small for the font and is raised to the line height. The second half
  // shows that the edit still grows for a bigger font with AutoSize off.
  edit->resize(121, 8);
  EXPECT_EQ(edit->height(), GetFontLineHeight(edit->textFont()));
  edit->setAutoSize(false);
  platform::CanvasFont big = edit->textFont();
  big.size = 24;
  edit->setTextFont(big);
  EXPECT_EQ(edit->height(), GetFontLineHeight(big));
  EXPECT_GT(edit->height(), 30);
  EXPECT_EQ(edit->buttonPair()->height(), edit->height() - 4);
  host.hide();
}

TEST_F(ButtonEditTest, KindsBringTheirGlyphsAndAGlyphMakesItCustom) {
  using B = TKxCustomButtonEdit;
  EXPECT_EQ(edit->GetKind(B::MainButton), bkLookup);
  edit->SetKind(B::MainButton, bkCalendar);
  EXPECT_EQ(edit->GetButton(B::MainButton)->glyph().size(), QSize(14, 14));
  QImage own(16, 16, QImage::Format_RGB32);
  own.fill(Qt::red);
  edit->SetGlyph(B::MainButton, own);
  EXPECT_EQ(edit->GetKind(B::MainButton), bkCustom);
  // Walks the kinds by number, so it covers those between bkLookup and bkCalc. Each glyph must
  // have magenta in its bottom-left pixel, the colour expected for its transparent parts.
  for (int kind = bkLookup; kind <= bkCalc; ++kind) {
    const QImage& glyph = ButtonKindGlyph(static_cast<TButtonKind>(kind));
    EXPECT_FALSE(glyph.isNull()) << kind;
    EXPECT_EQ(glyph.pixel(0, glyph.height() - 1), qRgb(255, 0, 255)) << "transparent corner of " << kind;
  }
}

TEST_F(ButtonEditTest, PressingAButtonFocusesTheEditFirst) {
  auto* other = new TKxEdit(&host);
  other->setGeometry(20, 60, 121, 21);
  host.show();
  QApplication::setActiveWindow(&host);
  other->setFocus();
  ASSERT_TRUE(other->hasFocus());
  TKxControlButton* button = edit->GetButton(TKxCustomButtonEdit::MainButton);
  QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
  // Checked between press and release: the focus must move on the press, while the click is
  // counted only after the release.
  EXPECT_TRUE(edit->hasFocus());
  QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(mainClicks, 1);
  host.hide();
}

TEST_F(ButtonEditTest, NoClickWhenAnEditKeepingABadValueTakesTheFocusBack) {
  auto* amount = new TKxNumericEdit(&host);
  amount->setGeometry(20, 60, 121, 21);
  amount->SetMax(10);
  amount->SetMin(1);
  // Refusing the correction keeps the 50, outside 1 to 10, in the edit, which then claims the
  // focus again.
  amount->OnRangeError = [](double, double, bool& autoCorrect) { autoCorrect = false; };
  host.show();
  QApplication::setActiveWindow(&host);
  amount->setFocus();
  amount->setText("50");
  TKxControlButton* button = edit->GetButton(TKxCustomButtonEdit::MainButton);
  QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
  // Lets pending events run between press and release, so a focus change that was queued takes
  // effect before the button is let go.
  QApplication::processEvents();
  QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(amount->hasFocus());
  EXPECT_EQ(mainClicks, 0);
  // With 5 the value is in range, so the same click now moves the focus and counts, which shows
  // that the bad value alone held it back.
  amount->setText("5");
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(edit->hasFocus());
  EXPECT_EQ(mainClicks, 1) << "a value in range lets the click through";
  host.hide();
}

}  // namespace
