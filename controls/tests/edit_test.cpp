/*
 * Tests the single-line edit, the memo and the label bound to each, mostly by rendering a control
 * and reading single pixels or by sending it events. The edit fixture places one edit at a known
 * spot on a host panel, so label positions and frame pixels can be worked out by hand. Focus and
 * hover events are often sent directly, which changes the painting without a shown window; tests
 * that move the real focus show and activate the host. The memo tests follow caret reports,
 * scrolling and wheel notches through the memo's callbacks and its scroll bar.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <vector>

#include "controls/kx_edit.h"
#include "controls/kx_memo.h"
#include "platform/gui/custom_panel.h"
#include "platform/gui/form.h"
#include "platform/gui/system_colours.h"
#include "platform/gui/testing/widget_harness.h"

using platform::TColor;
using platform::testing::pixelAt;
using platform::testing::render;

namespace {

// The five values differ from each other, so one pixel tells which colour was painted.
constexpr TColor kFrame = 0x808080, kHot = 0x0000FF, kNormal = 0xFFFFFF, kFocus = 0xE0FFFF, kDisabled = 0xC0C0C0;

class EditTest : public ::testing::Test, platform::testing::WithGuiApplication {
 protected:
  // The edit covers x 100 to 220 and y 50 to 69 of the host; the label and frame checks count from
  // these numbers.
  EditTest() {
    host.resize(400, 200);
    edit = new TKxEdit(&host);
    edit->setGeometry(100, 50, 121, 20);
    edit->setFrameColor(kFrame);
    edit->setFrameHotColor(kHot);
    edit->setColor(kNormal);
  }
  void showAndActivate() {
    host.show();
    // Qt gives real keyboard focus only inside the active window, so hasFocus() needs this.
    QApplication::setActiveWindow(&host);
  }
  platform::CustomPanel host;
  TKxEdit* edit;
};

TEST_F(EditTest, CaptionStartsAsTheNameAndFollowsItUntilSet) {
  EXPECT_EQ(edit->caption(), "");
  edit->setObjectName("edtAmount");
  EXPECT_EQ(edit->caption(), "edtAmount");
  edit->setCaption("金额");
  // Once a caption is set, a new object name no longer replaces it.
  edit->setObjectName("edtPrice");
  EXPECT_EQ(edit->caption(), "金额");
  EXPECT_EQ(edit->boundLabel()->objectName(), "SubLabel");
  // The label is a sibling of the edit, not its child, since it stands outside the edit's
  // rectangle.
  EXPECT_EQ(edit->boundLabel()->parentWidget(), &host);
}

TEST_F(EditTest, HotFrameByMouseAndFocus) {
  struct Case {
    bool hotTrack, focused, mouseOver;
    TColor frame;
  };
  // The frame is hot when tracking is on and the edit has the focus or the mouse. The first row
  // has both but no tracking, so it stays plain.
  const Case cases[] = {
      {false, true, true, kFrame},  {true, false, false, kFrame}, {true, false, true, kHot},
      {true, true, false, kHot},    {true, true, true, kHot},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "track " << c.hotTrack << " focus " << c.focused << " mouse " << c.mouseOver);
    edit->setFrameHotTrack(c.hotTrack);
    // Only the event is sent, so the host need not be shown. Focus and mouse are set anew in each
    // row because the edit remembers them from the row before.
    QFocusEvent focus(c.focused ? QEvent::FocusIn : QEvent::FocusOut);
    QApplication::sendEvent(edit, &focus);
    if (c.mouseOver) platform::testing::sendEnter(*edit);
    else platform::testing::sendLeave(*edit);
    const QImage image = render(*edit);
    // One pixel in the middle of each side, in the order left, top, right and bottom of the 121 by
    // 20 edit.
    for (auto [x, y] : {std::pair{0, 10}, {60, 0}, {120, 10}, {60, 19}}) EXPECT_EQ(pixelAt(image, x, y), c.frame);
    EXPECT_EQ(pixelAt(image, 1, 10), kNormal) << "the ring in the background colour";
  }
}

TEST_F(EditTest, FrameSidesAndHotTrackBringingThemBack) {
  edit->setFrameSides({sdBottom});
  QImage image = render(*edit);
  EXPECT_EQ(pixelAt(image, 60, 19), kFrame);
  EXPECT_EQ(pixelAt(image, 0, 10), kNormal);
  // Switching hot tracking on restores the three sides that were left out above.
  edit->setFrameHotTrack(true);
  EXPECT_EQ(edit->frameSides(), TSides::all());
}

TEST_F(EditTest, BackgroundFollowsFocusAndEnabled) {
  edit->setFocusColor(kFocus);
  // Renders anew on each call, so it reads the colour of the current state.
  const auto background = [&] { return pixelAt(render(*edit), 60, 10); };
  EXPECT_EQ(background(), kNormal);
  QFocusEvent in(QEvent::FocusIn);
  QApplication::sendEvent(edit, &in);
  EXPECT_EQ(background(), kFocus);
  QFocusEvent out(QEvent::FocusOut);
  QApplication::sendEvent(edit, &out);
  EXPECT_EQ(background(), kNormal);
  edit->setDisabledColor(kDisabled);
  edit->setEnabled(false);
  EXPECT_EQ(background(), kDisabled);
  EXPECT_FALSE(edit->boundLabel()->isEnabled()) << "the label greys with its control";
  edit->setEnabled(true);
  EXPECT_EQ(background(), kNormal);
}

TEST_F(EditTest, FrameControllerHandsItsSettingsOver) {
  TKxFrameController controller;
  controller.setFrameColor(0x123456);
  controller.setFocusColor(kFocus);
  edit->setFrameController(&controller);
  // Attaching hands over the settings made before; the later setters reach the edit while it is
  // attached.
  EXPECT_EQ(edit->frameColor(), 0x123456u);
  EXPECT_EQ(edit->focusColor(), kFocus);
  controller.setFrameHotTrack(true);
  EXPECT_TRUE(edit->frameHotTrack());
  host.setColor(0x00C0C0);
  controller.setParentColor(true);
  EXPECT_EQ(edit->color(), 0x00C0C0u) << "the controller's ParentColor reaches the edit";
  // Detaching takes the edit off the controller's list, which is why the count drops to 0.
  edit->setFrameController(nullptr);
  EXPECT_EQ(controller.controlCount(), 0);
}

TEST_F(EditTest, FocusColourMovesWithTheColourUntilSetApart) {
  // The focus colour moves along only while it equals the normal colour. Once set apart it keeps
  // its own value through later setColor calls.
  edit->setColor(0x00FFFF);
  EXPECT_EQ(edit->focusColor(), 0x00FFFFu) << "it was the same as the normal colour";
  edit->setFocusColor(kFocus);
  edit->setColor(0xFF00FF);
  EXPECT_EQ(edit->focusColor(), kFocus);
}

TEST_F(EditTest, LabelStandsLeftOrAbove) {
  edit->setCaption("数量");
  TBoundLabel* label = edit->boundLabel();
  const int lw = label->width(), lh = label->height();
  // Left: 8 pixels of spacing before the edit, centred on its height of 20. Above: the edit's left
  // edge, ending 8 pixels over its top.
  EXPECT_EQ(label->geometry().topLeft(), QPoint(100 - lw - 8, 50 + (20 - lh) / 2));
  edit->SetLabelPosition(lpAbove);
  EXPECT_EQ(label->geometry().topLeft(), QPoint(100, 50 - lh - 8));
  // The label follows a move of the edit, and the new spacing of 3 replaces the 8.
  edit->move(120, 70);
  edit->setLabelSpacing(3);
  EXPECT_EQ(label->geometry().topLeft(), QPoint(120, 70 - lh - 3));

  TKxCustomMemo memo(&host);
  memo.setGeometry(100, 100, 265, 49);
  memo.setCaption("备注");
  // A memo's label is not centred on the tall control but stands 4 pixels below its top: 100 + 4 =
  // 104.
  EXPECT_EQ(memo.boundLabel()->y(), 104);
  EXPECT_EQ(memo.boundLabel()->x(), 100 - memo.boundLabel()->width() - 8);
}

TEST_F(EditTest, LabelFontIsTheLabelsOwnCopy) {
  edit->setCaption("数量");
  TBoundLabel* label = edit->boundLabel();
  const int plainHeight = label->height();
  platform::CanvasFont big = edit->textFont();
  big.size = 20;
  edit->setLabelFont(big);
  EXPECT_GT(label->height(), plainHeight) << "the label sizes itself to the font";
  // The label has grown, so both its left edge and its centring are worked out again from the new
  // size.
  EXPECT_EQ(label->geometry().topLeft(), QPoint(100 - label->width() - 8, 50 + (20 - label->height()) / 2));
  platform::CanvasFont small = edit->textFont();
  small.size = 8;
  edit->setTextFont(small);
  EXPECT_EQ(edit->labelFont().size, 20) << "the edit's own font does not reach it";
}

TEST_F(EditTest, LabelIsAsWideAsTheCaptionItShows) {
  TBoundLabel* label = edit->boundLabel();
  const QFontMetrics metrics(label->textFont().toQFont());
  // A single & marks the accelerator and is not drawn, and && draws one &. The width must come
  // from the shown text, or the label would be too wide.
  for (auto [caption, shown] : {std::pair{"&Amount", "Amount"}, {"R&&D", "R&D"}, {"Plain", "Plain"}}) {
    edit->setCaption(caption);
    EXPECT_EQ(label->width(), metrics.horizontalAdvance(shown)) << caption;
  }
}

TEST_F(EditTest, LabelShowsWithTheFormLikeItsControl) {
  host.show();
  EXPECT_TRUE(edit->isVisible());
  EXPECT_TRUE(edit->boundLabel()->isVisible());
  host.hide();
}

TEST_F(EditTest, ALabelWithoutAParentNeverOpensAWindowOfItsOwn) {
  host.show();
  // Without a parent the edit is a window of its own once shown. Its label has no parent either,
  // and showing that too would open a second window.
  auto* orphan = new TKxEdit;
  orphan->show();
  EXPECT_FALSE(orphan->boundLabel()->isVisible()) << "shown with an edit that has no parent";
  orphan->setParent(&host);
  orphan->show();
  EXPECT_TRUE(orphan->boundLabel()->isVisible()) << "put on a shown panel";
  EXPECT_EQ(orphan->boundLabel()->parentWidget(), &host);
  orphan->setParent(nullptr);
  // setParent() hides a widget, so it has to be shown again after each change of parent.
  orphan->show();
  EXPECT_FALSE(orphan->boundLabel()->isVisible()) << "taken off again";
  // At this point no parent owns the edit, so the test deletes it.
  delete orphan;
  host.hide();
}

TEST_F(EditTest, HiddenLabelStaysHiddenWhenTheControlShows) {
  edit->setLabelVisible(false);
  edit->hide();
  edit->show();
  // isHidden() tells whether the widget itself was hidden. isVisible() would be false in any case,
  // as the host is never shown here.
  EXPECT_TRUE(edit->boundLabel()->isHidden());
  edit->setLabelVisible(true);
  EXPECT_FALSE(edit->boundLabel()->isHidden());
  edit->hide();
  EXPECT_TRUE(edit->boundLabel()->isHidden());
}

TEST(BoundLabelTest, AcceleratorInTheCaptionFocusesItsControl) {
  platform::testing::WithGuiApplication app;
  platform::Form form;
  form.resize(300, 120);
  auto* amount = new TKxEdit(&form);
  amount->setGeometry(100, 20, 121, 20);
  amount->setCaption("&Amount");
  auto* other = new TKxEdit(&form);
  other->setGeometry(100, 60, 121, 20);
  // This caption has no &, so Alt+P belongs to no control and the focus stays where it is.
  other->setCaption("Price");
  form.show();
  QApplication::setActiveWindow(&form);
  struct Step {
    const char* what;
    Qt::Key key;
    bool enabled;
    bool focused;
  };
  const Step steps[] = {
      {"Alt and the caption's accelerator", Qt::Key_A, true, true},
      {"another letter", Qt::Key_P, true, false},
      {"a disabled control", Qt::Key_A, false, false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    amount->setEnabled(s.enabled);
    // Emptied in each row, so a letter typed by an earlier step cannot fail the check below.
    other->clear();
    // Takes the focus away from amount, so that only the accelerator can bring it back.
    other->setFocus();
    QTest::keyClick(other, s.key, Qt::AltModifier);
    EXPECT_EQ(amount->hasFocus(), s.focused);
    if (s.focused) {
      EXPECT_EQ(other->text(), "") << "the accelerator types nothing";
    }
  }
  form.hide();
}

TEST(EditAutoSize, HeightFollowsTheFontUnlessSwitchedOff) {
  platform::testing::ensureGuiApplication();
  platform::CustomPanel form;
  auto* edit = new TKxEdit(&form);
  // 12 + 8 = 20; the same 8 is added to the larger font's line height further down.
  EXPECT_EQ(edit->height(), 20) << "宋体 9 points: a 12-pixel line and the framed edit's 8";
  platform::CanvasFont big = edit->textFont();
  big.size = 24;
  edit->setTextFont(big);
  EXPECT_EQ(edit->height(), big.lineHeight() + 8);
  // A form sets its designed size before it shows the edit; the font decides.
  edit->setTextFont({});
  // Asks for a height of 30 before the form is shown. Showing brings it back to 20 while position
  // and width stay as given.
  edit->setGeometry(10, 10, 150, 30);
  form.show();
  EXPECT_EQ(edit->geometry(), QRect(10, 10, 150, 20));
  edit->resize(150, 26);
  EXPECT_EQ(edit->height(), 26) << "a shown edit keeps the height it is given";
  edit->setAutoSize(false);
  edit->setTextFont(big);
  EXPECT_EQ(edit->height(), 26) << "without AutoSize the font leaves the height";
  // Switching AutoSize on fits the height at once, without waiting for the next font change.
  edit->setAutoSize(true);
  EXPECT_EQ(edit->height(), big.lineHeight() + 8);
}

TEST_F(EditTest, PasswordCharStandsForEveryCharacter) {
  edit->setText("密码ab1");
  struct Step { QChar passwordChar; QString shown; };
  // A null character shows the text in clear. The last step returns to '*', so the copy below is
  // tried on a hidden text.
  const Step steps[] = {{u'*', "*****"}, {u'#', "#####"}, {QChar(), "密码ab1"}, {u'*', "*****"}};
  for (const Step& step : steps) {
    edit->setPasswordChar(step.passwordChar);
    EXPECT_EQ(edit->displayText(), step.shown);
  }
  edit->selectAll();
  edit->copy();
  // The clipboard belongs to the whole process and may still hold something else, so the check is
  // only that the password is not in it.
  EXPECT_NE(QApplication::clipboard()->text(), "密码ab1") << "a hidden text is not copied out";
}

TEST_F(EditTest, EnterMovesOnWhenAsked) {
  auto* next = new TKxEdit(&host);
  next->setGeometry(100, 100, 121, 20);
  edit->setTabOnEnter(true);
  showAndActivate();
  edit->setFocus();
  ASSERT_TRUE(edit->hasFocus());
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_TRUE(next->hasFocus());
  // Enter moved the focus and left nothing behind in the text.
  EXPECT_EQ(edit->text(), "");
  host.hide();
}

TEST_F(EditTest, CharCaseConvertsTypedAndPastedText) {
  edit->setText("Ab");
  // Converts the text already there, not only what is typed afterwards.
  edit->setCharCase(ecUpperCase);
  EXPECT_EQ(edit->text(), "AB");
  edit->setCursorPosition(1);
  QTest::keyClicks(edit, "cd");
  // "cd" goes in at position 1 and is raised on the way: "A" + "CD" + "B", with the caret behind
  // the new letters at 3.
  EXPECT_EQ(edit->text(), "ACDB");
  EXPECT_EQ(edit->cursorPosition(), 3);
  edit->setCharCase(ecLowerCase);
  EXPECT_EQ(edit->text(), "acdb");
}

TEST_F(EditTest, ParentColourReachesEditsAndMemoWhileParentColorIsOn) {
  constexpr TColor kPanel = 0x00C0C0, kPanel2 = 0x40A0A0, kPanel3 = 0x808000, kOther = 0x204060;
  auto* memo = new TKxCustomMemo(&host);
  memo->setGeometry(100, 100, 265, 49);
  auto* apart = new TKxEdit(&host);
  // Setting a colour of its own keeps this edit out of ParentColor, so it is the one that must not
  // change below.
  apart->setColor(kNormal);
  const auto background = [](QWidget& control) { return pixelAt(render(control), 30, 10); };
  // x = 1 is the ring between the frame line and the text area; it has to be recoloured together
  // with the background.
  const auto ring = [](QWidget& control) { return pixelAt(render(control), 1, 10); };

  host.setColor(kPanel);
  edit->setParentColor(true);
  memo->setParentColor(true);
  EXPECT_EQ(edit->color(), kPanel) << "switching it on takes the parent's colour at once";
  EXPECT_EQ(edit->focusColor(), kPanel) << "it was the same as the normal colour";

  host.setColor(kPanel2);
  EXPECT_EQ(background(*edit), kPanel2);
  EXPECT_EQ(ring(*edit), kPanel2);
  EXPECT_EQ(background(*memo), kPanel2);
  EXPECT_EQ(background(*apart), kNormal);

  edit->setFocusColor(kFocus);
  QFocusEvent in(QEvent::FocusIn);
  QApplication::sendEvent(edit, &in);
  // The panel changes while the edit shows its focus colour. The new colour appears only after the
  // FocusOut below.
  host.setColor(kPanel3);
  EXPECT_EQ(background(*edit), kFocus) << "a focused edit keeps its focus colour";
  QFocusEvent out(QEvent::FocusOut);
  QApplication::sendEvent(edit, &out);
  EXPECT_EQ(background(*edit), kPanel3);
  EXPECT_TRUE(edit->parentColor()) << "its own recolouring does not end ParentColor";
  EXPECT_EQ(edit->focusColor(), kFocus);

  // A second panel in between: the host's colour has to pass through it before it reaches the
  // edit.
  platform::CustomPanel inner(&host);
  inner.setParentColor(true);
  edit->setParent(&inner);
  EXPECT_EQ(edit->color(), kPanel3) << "a new parent's colour";
  host.setColor(kOther);
  EXPECT_EQ(background(*edit), kOther) << "through a panel that follows its own parent";

  // A colour set from outside ends ParentColor for the edit, while the memo goes on following the
  // host.
  edit->setColor(kNormal);
  EXPECT_FALSE(edit->parentColor());
  host.setColor(kPanel);
  EXPECT_EQ(background(*edit), kNormal);
  EXPECT_EQ(background(*memo), kPanel);
  // inner is destroyed at the end of this test and would delete the edit as its child, so the edit
  // goes back to the host first.
  edit->setParent(&host);
}

TEST(EditOnAForm, ParentColourReachesAnEditStraightOnAForm) {
  platform::testing::ensureGuiApplication();
  platform::Form form;
  // Set before the edit exists, so the first check covers taking the colour over and the second
  // covers following a change.
  form.setColor(0x00C0C0);
  auto* edit = new TKxEdit(&form);
  edit->setParentColor(true);
  EXPECT_EQ(edit->color(), 0x00C0C0u);
  form.setColor(0x40A0A0);
  EXPECT_EQ(pixelAt(render(*edit), 30, 10), 0x40A0A0u);
}

TEST_F(EditTest, LabelColourFollowsTheParentWhileParentColorIsOn) {
  constexpr TColor kPanel = 0x00C0C0;
  // A single dot leaves the top left corner free of text, so pixel 0, 0 shows the background.
  edit->setCaption(".");
  TBoundLabel* label = edit->boundLabel();
  // A transparent label would not paint its own colour, and the pixel would prove nothing.
  edit->setTransparent(false);
  EXPECT_TRUE(label->parentColor()) << "a label follows its parent unless told otherwise";
  host.setColor(kPanel);
  EXPECT_EQ(label->color(), kPanel);
  EXPECT_EQ(pixelAt(label->renderImage(), 0, 0), kPanel);
  label->setColor(kNormal);
  host.setColor(kFocus);
  EXPECT_EQ(pixelAt(label->renderImage(), 0, 0), kNormal);
}

// Presses go through the window, as a person's would, so they land on whatever
// stands at that point of the edit.
TEST_F(EditTest, PressesOnTheFrameStripOnlyBringTheFocus) {
  auto* other = new TKxEdit(&host);
  other->setGeometry(100, 100, 121, 20);
  edit->setText("0123456789");
  showAndActivate();
  QWindow* window = host.windowHandle();
  // A widget has no window handle until its native window is created, which showing the host does.
  ASSERT_NE(window, nullptr);
  // Turns a point of the edit into a point of the host, since the presses are sent to the host's
  // window.
  const auto at = [&](int x, int y) { return edit->mapTo(&host, QPoint(x, y)); };
  struct Case {
    const char* what;
    std::function<void()> act;
    bool focused, selectionKept;
  };
  // The strip is the outer two pixels on each side. A press there may bring the focus but must
  // leave selection and caret alone, even when it is dragged into the text. Only the click in the
  // text itself is expected to clear the selection.
  const Case cases[] = {
      {"left click on the left strip", [&] { QTest::mouseClick(window, Qt::LeftButton, {}, at(1, 10)); }, true, true},
      {"left click on the top strip", [&] { QTest::mouseClick(window, Qt::LeftButton, {}, at(60, 0)); }, true, true},
      {"double click on the bottom strip", [&] { QTest::mouseDClick(window, Qt::LeftButton, {}, at(10, 19)); },
       true, true},
      {"drag from the strip into the text",
       [&] {
         QTest::mousePress(window, Qt::LeftButton, {}, at(1, 10));
         QTest::mouseMove(window, at(100, 10));
         QTest::mouseRelease(window, Qt::LeftButton, {}, at(100, 10));
       },
       true, true},
      {"left click in the text", [&] { QTest::mouseClick(window, Qt::LeftButton, {}, at(100, 10)); }, true, false},
      {"right click on the right strip",
       [&] {
         QTest::mouseClick(window, Qt::RightButton, {}, at(120, 10));
         // The edit's own menu still comes, as it did on the system's border.
         ASSERT_NE(QApplication::activePopupWidget(), nullptr);
         // An open popup would catch the mouse and outlast this case, so it is closed here.
         QApplication::activePopupWidget()->close();
       },
       false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    other->setFocus();
    // Selects "234", three characters from position 2, which leaves the caret at 5. Both are
    // compared afterwards.
    edit->setSelection(2, 3);
    c.act();
    // False means only that the focus is not checked, not that the edit must lack it.
    if (c.focused) {
      EXPECT_TRUE(edit->hasFocus());
    }
    EXPECT_EQ(edit->selectedText() == "234" && edit->cursorPosition() == 5, c.selectionKept)
        << edit->selectedText().toStdString() << " caret " << edit->cursorPosition();
  }
  host.hide();
}

// Qt shows the cursor of the widget under the mouse.
TEST_F(EditTest, CursorIsTheArrowOnTheFrameStrip) {
  host.show();
  const auto shapeAt = [&](int x, int y) {
    // childAt() returns the deepest widget at the point, so on the strip it finds what lies over
    // the edit. BlankCursor stands for no widget there.
    QWidget* under = host.childAt(edit->mapTo(&host, QPoint(x, y)));
    return under ? under->cursor().shape() : Qt::BlankCursor;
  };
  EXPECT_EQ(shapeAt(60, 10), Qt::IBeamCursor);
  EXPECT_EQ(shapeAt(1, 10), Qt::ArrowCursor);
  // At 121 by 20 the strips take x 119 and 120 and y 18 and 19, so 119, 19 is on them and 118, 17
  // is the last point of the text area.
  EXPECT_EQ(shapeAt(119, 19), Qt::ArrowCursor);
  EXPECT_EQ(shapeAt(118, 17), Qt::IBeamCursor);
  edit->resize(200, 30);
  // After the resize to 200 by 30 the right strip begins at x = 198 and the bottom one at y = 28.
  // So 198, 27 is on the strip and 150, 27 still in the text.
  EXPECT_EQ(shapeAt(198, 27), Qt::ArrowCursor) << "the strip follows the edit's size";
  EXPECT_EQ(shapeAt(150, 27), Qt::IBeamCursor);
  host.hide();
}

class MemoTest : public ::testing::Test, platform::testing::WithGuiApplication {
 protected:
  TKxCustomMemo memo;
};

TEST_F(MemoTest, LineAndColumnFromOne) {
  // Four lines, the third of them empty. "defgh" has five letters, so its columns run from 1 to 6,
  // where 6 is the place behind the last letter.
  memo.setPlainText("abc\ndefgh\n\nx");
  int reports = 0, lastLine = 0, lastColumn = 0;
  memo.OnLineColChange = [&](int line, int column) {
    ++reports;
    lastLine = line;
    lastColumn = column;
  };
  struct Step {
    const char* what;
    std::function<void()> act;
    int line, column;
    bool reported;
  };
  // The caret carries over from step to step. A line or column out of range is ignored, not moved
  // to the nearest valid one: column 7 leaves the caret at 6 without a report.
  const Step steps[] = {
      {"line 2", [&] { memo.SetLine(2); }, 2, 1, true},
      {"column 4", [&] { memo.SetColumn(4); }, 2, 4, true},
      {"just after the line's end", [&] { memo.SetColumn(6); }, 2, 6, true},
      {"beyond the end", [&] { memo.SetColumn(7); }, 2, 6, false},
      {"column 0", [&] { memo.SetColumn(0); }, 2, 6, false},
      {"negative column", [&] { memo.SetColumn(-3); }, 2, 6, false},
      {"the empty line", [&] { memo.SetLine(3); }, 3, 1, true},
      {"no such line", [&] { memo.SetLine(9); }, 3, 1, false},
      {"line 0", [&] { memo.SetLine(0); }, 3, 1, false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    reports = 0;
    s.act();
    EXPECT_EQ(memo.GetLine(), s.line);
    EXPECT_EQ(memo.GetColumn(), s.column);
    // Asks only whether a report came, not how many did; the last one must name the final
    // position.
    EXPECT_EQ(reports > 0, s.reported);
    if (s.reported) {
      EXPECT_EQ(std::pair(lastLine, lastColumn), std::pair(s.line, s.column));
    }
  }
}

TEST_F(MemoTest, SetLineScrollsItsLineToTheTopBehindWrappedRows) {
  // 150 characters in the first line, so it wraps and the rows on screen no longer match the line
  // numbers. A scroll position taken from the line number alone would be off.
  QStringList lines{QStringLiteral("word ").repeated(30)};
  for (int i = 2; i <= 30; ++i) lines << QString::number(i);
  memo.setPlainText(lines.join(u'\n'));
  memo.show();
  QApplication::processEvents();
  const int rowHeight = memo.fontMetrics().height();
  // Without a wrapped first line the checks below would pass without testing anything, so the test
  // stops here.
  ASSERT_GT(memo.document()->firstBlock().layout()->lineCount(), 2) << "the first line wraps";
  // The order scrolls down and then back up, so a line must reach the top from either direction.
  for (int line : {3, 20, 2}) {
    memo.SetLine(line);
    // cursorRect() is relative to the visible area, so a top smaller than one row means the caret
    // stands in the first visible row.
    EXPECT_LT(memo.cursorRect().top(), rowHeight) << line << " stands first";
  }
  memo.hide();
}

TEST_F(MemoTest, ReportsTheCaretOnceWhenFirstShown) {
  memo.setPlainText("ab\ncd");
  std::vector<std::pair<int, int>> reports;
  memo.OnLineColChange = [&](int line, int column) { reports.emplace_back(line, column); };
  memo.show();
  EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{1, 1}}));
  memo.hide();
  memo.show();
  EXPECT_EQ(reports.size(), 1u);
  memo.hide();
}

TEST_F(MemoTest, WheelScrollsOneLineOrTheSystemCountWithCtrl) {
  QStringList lines;
  for (int i = 0; i < 40; ++i) lines << QString::number(i);
  memo.setPlainText(lines.join(u'\n'));
  QScrollBar* bar = memo.verticalScrollBar();
  // Positive notches turn down here: the delta is -120 for each of them. The event goes to the
  // viewport, the part of a scroll area that receives the wheel.
  const auto wheel = [&](int notches, Qt::KeyboardModifiers modifiers) {
    QWheelEvent event(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -120 * notches), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(memo.viewport(), &event);
  };
  int downs = 0, ups = 0;
  // Checks the bar from inside the callback: still 0 on the first notch and 1 on the second, so
  // each call comes before its scrolling.
  memo.OnMouseWheelDown = [&] { EXPECT_EQ(bar->value(), downs++ == 0 ? 0 : 1) << "told before it scrolls"; };
  memo.OnMouseWheelUp = [&] { ++ups; };
  wheel(1, Qt::NoModifier);
  EXPECT_EQ(bar->value(), 1);
  wheel(1, Qt::ControlModifier);
  // With a system setting of three lines the bar goes 1, then 4, then back to 3 with the last
  // notch up.
  EXPECT_EQ(bar->value(), 1 + QApplication::wheelScrollLines());
  wheel(-1, Qt::NoModifier);
  EXPECT_EQ(bar->value(), QApplication::wheelScrollLines());
  EXPECT_EQ(std::pair(downs, ups), std::pair(2, 1));
}

TEST_F(MemoTest, WheelPartsOfANotchAddUpAndEveryNotchCounts) {
  QStringList lines;
  for (int i = 0; i < 40; ++i) lines << QString::number(i);
  memo.setPlainText(lines.join(u'\n'));
  QScrollBar* bar = memo.verticalScrollBar();
  // Takes the raw delta, so a step can send less or more than the 120 units of a whole notch.
  const auto wheel = [&](int delta) {
    QWheelEvent event(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(memo.viewport(), &event);
  };
  int downs = 0, ups = 0;
  memo.OnMouseWheelDown = [&] { ++downs; };
  memo.OnMouseWheelUp = [&] { ++ups; };
  struct Step {
    const char* what;
    int delta, value, downs, ups;
  };
  // value, downs and ups are running totals. -60 alone does nothing; with the next -60 it makes
  // 120, one line and one call. -240 is two notches, so two lines and two calls. 15 waits for the
  // 105 that completes a notch up, which takes the bar from 3 to 2.
  const Step steps[] = {
      {"half a notch down", -60, 0, 0, 0},
      {"the other half", -60, 1, 1, 0},
      {"two notches at once", -240, 3, 3, 0},
      {"a fine turn up", 15, 3, 3, 0},
      {"up to a whole notch", 105, 2, 3, 1},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    wheel(s.delta);
    EXPECT_EQ(bar->value(), s.value);
    EXPECT_EQ(std::pair(downs, ups), std::pair(s.downs, s.ups));
  }
}

TEST_F(MemoTest, PaintsTheEditsFrameAndColours) {
  memo.setFrameColor(kFrame);
  memo.setColor(kNormal);
  memo.setDisabledColor(kDisabled);
  const QImage image = render(memo);
  EXPECT_EQ(pixelAt(image, 0, 20), kFrame);
  // The memo keeps the size it was created with, and y = 48 is its bottom frame line.
  EXPECT_EQ(pixelAt(image, 100, 48), kFrame);
  EXPECT_EQ(pixelAt(image, 1, 20), kNormal);
  EXPECT_EQ(pixelAt(image, 200, 30), kNormal);
  memo.setEnabled(false);
  // Rendered again, since the earlier image still holds the enabled colours.
  EXPECT_EQ(pixelAt(render(memo), 200, 30), kDisabled);
}

}  // namespace
