/*
 * Checks how dates are read from text, where the calendar popup is placed, and how the date edit
 * and its popup pass a date to each other. A manual clock holds the time at 2024-02-20 09:30, so
 * results that fall back on today are predictable. Parsing and placement are tested as plain
 * functions; the rest drives a real edit with focus and key events. The popup tests open it from
 * the edit, browse in its calendar, and then read the text and date back from the edit.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QTest>
#include <cmath>
#include <functional>

#include "controls/date_edit.h"
#include "controls/date_text.h"
#include "platform/gui/custom_panel.h"
#include "platform/gui/testing/widget_harness.h"

namespace {

// A whole day at midnight. The time of day is the fraction of a TDateTime, so adding 0.25 means
// 06:00.
TDateTime day(int year, int month, int d) { return DateOf(year, month, d); }

class DateEditTest : public ::testing::Test, platform::testing::WithGuiApplication {
 protected:
  DateEditTest() {
    host.resize(300, 200);
    edit = new TKxDateEdit(&host);
    edit->setGeometry(20, 20, 121, 21);
  }
  void leave() {
    // Sends the event straight to the edit, so leaving it needs neither a shown window nor real
    // focus.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(edit, &out);
  }
  platform::ManualClock clock{0, {2024, 2, 20, 9, 30, 0, 0}};
  // Declared after clock, so it is destroyed first and stops using the clock while that still
  // exists. Both precede the edit, which is created in the constructor body.
  platform::ScopedClock useClock{clock};
  // 09:30 is 9.5 of 24 hours, the same moment the manual clock shows.
  const TDateTime now = day(2024, 2, 20) + 9.5 / 24;
  platform::CustomPanel host;
  TKxDateEdit* edit;
};

TEST(DateTextTest, ParseDateText) {
  // One-digit months and days, surrounding spaces and slashes are accepted. Blank masks,
  // impossible days and stray letters all give today at midnight; "2024-02-1x" is refused as a
  // whole rather than read as the 1st.
  const struct {
    const char* text;
    TDateTime date;
  } cases[] = {
      {"2024-02-10", day(2024, 2, 10)}, {" 2024-2-5 ", day(2024, 2, 5)}, {"2024/02/10", day(2024, 2, 10)},
      {"", day(2024, 2, 20)},           {"    -  -  ", day(2024, 2, 20)}, {"-  -", day(2024, 2, 20)},
      {"/  /", day(2024, 2, 20)},       {"2023-02-30", day(2024, 2, 20)}, {"abc", day(2024, 2, 20)},
      {"2024-02-1x", day(2024, 2, 20)},
  };
  platform::ManualClock clock{0, {2024, 2, 20, 9, 30, 0, 0}};
  platform::ScopedClock useClock{clock};
  for (const auto& c : cases) EXPECT_EQ(ParseDateText(c.text), c.date) << '"' << c.text << '"';
}

TEST_F(DateEditTest, LeavingKeepsADateBlanksOrPutsToday) {
  // A valid date keeps the text as typed, so "2024-2-5" is not padded. An empty text gives date 0,
  // and its text reads "--" because the mask's blanks are left out. An impossible date is replaced
  // by the current moment, including the time of day.
  const struct {
    const char* typed;
    const char* text;
    TDateTime date;
  } cases[] = {
      {"2024-02-10", "2024-02-10", day(2024, 2, 10)},
      {"2024-2-5", "2024-2-5", day(2024, 2, 5)},
      {"", "--", 0},
      {"2023-02-30", "2024-02-20", now},
      {"2023-13-01", "2024-02-20", now},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // Starts from a date no row expects, so a row cannot pass on what the previous one left.
    edit->SetDate(day(2020, 1, 1));
    // Qt's own setter puts the text in as it is; SetText would turn a bad date down before the
    // edit is left.
    edit->setText(QString::fromLatin1(c.typed));
    leave();
    EXPECT_EQ(edit->text().toStdString(), c.text);
    EXPECT_EQ(edit->date(), c.date);
  }
}

TEST_F(DateEditTest, TextSetterTakesDatesAndBlanksOnly) {
  edit->SetText("2024-02-10");
  EXPECT_EQ(edit->date(), day(2024, 2, 10));
  edit->SetText("abc");
  // A refused text leaves both the old text and the old date in place.
  EXPECT_EQ(edit->text(), "2024-02-10");
  EXPECT_EQ(edit->date(), day(2024, 2, 10));
  edit->SetText("");
  EXPECT_EQ(edit->date(), 0);
  EXPECT_EQ(edit->displayText(), "    -  -  ") << "the blank mask";
  // 06:00 on that day; the text shows the day alone.
  edit->SetDate(day(2024, 3, 1) + 0.25);
  EXPECT_EQ(edit->text(), "2024-03-01");
  edit->Clear();
  EXPECT_EQ(edit->date(), 0);
}

TEST_F(DateEditTest, WithoutStoredTextItShowsTodayAfterLoading) {
  // With nothing stored, Loaded() fills in the current date and time. The second call below finds
  // a date and leaves it alone.
  edit->Loaded();
  EXPECT_EQ(edit->text(), "2024-02-20");
  EXPECT_EQ(edit->date(), now);
  edit->SetDate(day(2024, 1, 5));
  edit->Loaded();
  EXPECT_EQ(edit->date(), day(2024, 1, 5)) << "a stored date stays";
}

TEST(DatePopupPositionTest, OpensBelowAboveOrRightAligned) {
  const QSize edit(121, 21), popup(204, 132);
  // origin lies 2 pixels inside the edit's corner, so 102, 202 means an edit at 100, 200 and a
  // popup below it at 200 + 21 = 221. From 700 it would end at 698 + 21 + 132 = 851, past 768, so
  // it goes above, to 566. In the last row 102 + 204 = 306 and 221 + 132 = 353 just meet the
  // screen size and nothing is moved.
  const struct {
    const char* what;
    QPoint origin;
    QSize screen;
    QPoint at;
  } cases[] = {
      {"below, left edges lined up", {102, 202}, {1024, 768}, {100, 221}},
      {"above near the bottom", {102, 700}, {1024, 768}, {100, 700 - 2 - 132}},
      {"right-aligned near the right edge", {902, 202}, {1024, 768}, {900 + 121 - 204, 221}},
      {"both in a corner", {902, 700}, {1024, 768}, {900 + 121 - 204, 566}},
      {"exactly fitting stays below", {102, 202}, {306, 221 + 132}, {100, 221}},
  };
  for (const auto& c : cases) EXPECT_EQ(DatePopupPosition(c.origin, edit, popup, c.screen), c.at) << c.what;
}

TEST_F(DateEditTest, PageDownAndF4OpenThePopupOnlyWhenEditable) {
  host.show();
  QApplication::setActiveWindow(&host);
  edit->setFocus();
  const struct {
    bool enabled, readOnly;
    Qt::Key key;
    bool opens;
  } cases[] = {
      {true, false, Qt::Key_PageDown, true}, {true, false, Qt::Key_F4, true},
      {true, true, Qt::Key_PageDown, false}, {true, true, Qt::Key_F4, false},
      {false, false, Qt::Key_PageDown, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.enabled << c.readOnly << c.key);
    edit->setEnabled(c.enabled);
    edit->setReadOnly(c.readOnly);
    QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier);
    QApplication::sendEvent(edit, &press);
    // popup() can be null before the first opening, so the pointer is tested before its
    // visibility.
    EXPECT_EQ(edit->popup() && edit->popup()->isVisible(), c.opens);
    // Closed again so that the rows expecting no popup do not see the one from the row before.
    if (edit->popup()) edit->popup()->hide();
  }
  host.hide();
}

TEST_F(DateEditTest, PopupPicksWithEnterAndEscapeRestoresTheOpeningDate) {
  host.show();
  edit->SetText("2024-02-10");
  edit->DropDown();
  TKxPopCalendar* popup = edit->popup();
  ASSERT_TRUE(popup && popup->isVisible());
  EXPECT_EQ(popup->pos(), edit->mapToGlobal(QPoint(0, edit->height()))) << "just below the edit";
  QTest::keyClick(popup->calendar(), Qt::Key_Right);
  QTest::keyClick(popup->calendar(), Qt::Key_Return);
  EXPECT_FALSE(popup->isVisible());
  EXPECT_EQ(edit->text(), "2024-02-11");
  // The calendar supplies the day and the clock supplies 09:30.
  EXPECT_EQ(edit->date(), day(2024, 2, 11) + 9.5 / 24) << "the picked day at the time of day";

  edit->DropDown();
  QTest::keyClick(popup->calendar(), Qt::Key_Right);
  QTest::keyClick(popup->calendar(), Qt::Key_Escape);
  EXPECT_EQ(edit->text(), "2024-02-11");
  // Escape brings back the 11th as a whole day, without the time of day that picking had added.
  EXPECT_EQ(edit->date(), day(2024, 2, 11));

  edit->SetText("");
  edit->DropDown();
  QTest::keyClick(popup->calendar(), Qt::Key_Escape);
  EXPECT_EQ(edit->text(), "2024-02-20") << "a blank text opened on today";
  host.hide();
}

// Browsing months and leaving with Escape must not move where the popup opens next time.
TEST_F(DateEditTest, ThePopupOpensOnTheEditsDateEveryTime) {
  host.show();
  // Both ways of browsing move two months on, from February to April, without picking a day.
  const struct {
    const char* what;
    std::function<void(TKxCalendar&)> browse;
  } cases[] = {
      {"PageDown twice",
       [](TKxCalendar& calendar) {
         QTest::keyClick(&calendar, Qt::Key_PageDown);
         QTest::keyClick(&calendar, Qt::Key_PageDown);
       }},
      {"the next-month arrow twice",
       [](TKxCalendar& calendar) {
         // This point hits the next-month arrow in the calendar's title row.
         QTest::mouseClick(&calendar, Qt::LeftButton, {}, QPoint(180, 8));
         QTest::mouseClick(&calendar, Qt::LeftButton, {}, QPoint(180, 8));
       }},
  };
  for (const auto& c : cases) {
    edit->SetText("2024-02-10");
    edit->DropDown();
    // The reference is used across the second DropDown, so this test relies on the popup and its
    // calendar being kept rather than rebuilt.
    TKxCalendar& calendar = *edit->popup()->calendar();
    c.browse(calendar);
    EXPECT_EQ(calendar.shownMonth(), day(2024, 4, 1)) << c.what;
    QTest::keyClick(&calendar, Qt::Key_Escape);
    EXPECT_EQ(edit->text(), "2024-02-10") << c.what;
    edit->DropDown();
    EXPECT_EQ(calendar.shownMonth(), day(2024, 2, 1)) << c.what;
    // floor removes any time of day from the cell's date before it is compared with a whole day.
    EXPECT_EQ(std::floor(calendar.cellDate(calendar.selectedCell())), day(2024, 2, 10)) << c.what;
    // Enter without moving confirms that the highlighted cell is the one that gets picked.
    QTest::keyClick(&calendar, Qt::Key_Return);
    EXPECT_EQ(edit->text(), "2024-02-10") << c.what;
  }
  host.hide();
}

}  // namespace
