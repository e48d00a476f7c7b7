/*
 * Drives a TKxCalendar with dates, synthetic mouse events and key presses, then reads back its
 * pixels, tooltips, date and reports. A manual clock fixed at 9:30 on 20 February 2024 makes the
 * time of day predictable. The grid has 42 cells in rows of seven starting on Sunday, numbered
 * from 0, so day d of a month sits at the weekday of the 1st plus d - 1. Colours are written blue,
 * green, red: 0x0000FF is red.
 */
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QTest>
#include <cmath>

#include "controls/kx_calendar.h"
#include "platform/core/format_date_time.h"
#include "platform/gui/testing/widget_harness.h"

using platform::testing::pixelAt;

namespace {

class KxCalendarTest : public ::testing::Test, platform::testing::WithGuiApplication {
 protected:
  KxCalendarTest() {
    // true stands for a confirmed date and false for a cancelled one, as the Return and Escape
    // checks show.
    calendar.OnChange = [this](bool changed) { reports.push_back(changed); };
  }
  static TDateTime day(int year, int month, int d) { return DateOf(year, month, d); }
  // The event is delivered before sendEvent returns, so tooltip and cursor can be read at once.
  // Passing a button turns the move into a drag.
  void move(QPoint at, Qt::MouseButtons buttons = Qt::NoButton) {
    QMouseEvent event(QEvent::MouseMove, at, calendar.mapToGlobal(at), Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(&calendar, &event);
  }
  static QPoint centreOf(int cell) {
    const platform::TRect r = TKxCalendar::cellRect(cell);
    return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }
  // Counts the pixels of one colour inside a cell.
  static int pixelsOf(const QImage& image, int cell, platform::TColor colour) {
    const platform::TRect r = TKxCalendar::cellRect(cell);
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) n += pixelAt(image, x, y) == colour;
    return n;
  }

  platform::ManualClock clock{0, {2024, 2, 20, 9, 30, 0, 0}};
  // Declared before the calendar, so the fixed clock is in force when the calendar is built and
  // until after it is destroyed.
  platform::ScopedClock useClock{clock};
  TKxCalendar calendar;
  std::vector<bool> reports;
};

TEST_F(KxCalendarTest, February2024WithItsDaysMarkAndWatermark) {
  // The half day means noon; the fraction must not shift the selected cell.
  calendar.SetDate(day(2024, 2, 10) + 0.5);
  EXPECT_EQ(calendar.size(), QSize(204, 132));
  const QImage image = calendar.renderImage();
  platform::testing::writeSnapshot(image, "calendar_2024_02");
  EXPECT_EQ(pixelAt(image, 2, 14), 0xDEA252u) << "title band";
  EXPECT_EQ(pixelAt(image, 12, 7), 0x64C38Cu) << "previous-year arrow";
  EXPECT_EQ(pixelAt(image, 190, 7), 0x64C38Cu) << "next-year arrow";
  EXPECT_EQ(pixelAt(image, 100, 31), 0x808080u) << "rule";
  // 1 February 2024 was a Thursday: four grey days of January come first.
  for (int cell = 0; cell < 4; ++cell) {
    EXPECT_GT(pixelsOf(image, cell, 0xC0C0C0), 0) << cell;
    EXPECT_EQ(pixelsOf(image, cell, platform::clBlack), 0) << cell;
  }
  EXPECT_GT(pixelsOf(image, 4, platform::clBlack), 0) << "the 1st";
  EXPECT_GT(pixelsOf(image, 6, 0x0000FF), 0) << "Saturday the 3rd is red";
  // February 2024 has 29 days, which puts 1 March at cell 33, grey like the January days.
  EXPECT_GT(pixelsOf(image, 4 + 29, 0xC0C0C0), 0) << "1 March";
  EXPECT_GT(pixelsOf(image, 17, 0xF0DCBE), 0) << "the watermark 2 behind the days";
  // The 10th is 4 + 9 = 13, the Saturday of the second row.
  EXPECT_EQ(calendar.selectedCell(), 4 + 9);
  const platform::TRect mark = TKxCalendar::cellRect(13);
  // The mark runs one pixel outside the cell, hence top - 1.
  EXPECT_EQ(pixelAt(image, mark.left + 4, mark.top - 1), platform::clBlack) << "dotted mark";
}

TEST_F(KxCalendarTest, HintsTellLunarDateTermAndTheLunarYear) {
  calendar.SetDate(day(2024, 2, 10));
  // Cell 13 is the lunar new year, 10 February. Cell 7 is the 4th, where the solar term 立春 shares
  // the third line with the old year's name: the year changes with the first lunar month, not with
  // that term. The last entry is outside cells and arrows and comes after a hint, so it also
  // proves that an old tooltip is cleared.
  const struct {
    QPoint at;
    const char* hint;
  } cases[] = {
      {centreOf(13), "一月\n初一\n甲辰 龙年"},
      {centreOf(7), "十二月\n廿五\n立春 癸卯 兔年"},
      {centreOf(0), "十二月\n十八\n癸卯 兔年"},
      {QPoint(5, 8), "上一年(Ctrl+PageUp)"},
      {QPoint(20, 8), "上个月(PageUp)"},
      {QPoint(180, 8), "下个月(PageDown)"},
      {QPoint(195, 8), "下一年(Ctrl+PageDown)"},
      {QPoint(100, 125), ""},
  };
  for (const auto& c : cases) {
    move(c.at);
    EXPECT_EQ(calendar.toolTip().toStdString(), c.hint) << c.at.x() << "," << c.at.y();
  }
  move(QPoint(5, 8));
  EXPECT_EQ(calendar.cursor().shape(), Qt::PointingHandCursor);
  // 1 January 2024 was a Monday, cell 1. The civil year has changed but the lunar one has not.
  calendar.SetDate(day(2024, 1, 1));
  move(centreOf(1));
  EXPECT_EQ(calendar.toolTip().toStdString(), "十一月\n二十\n癸卯 兔年") << "before the new year";
}

// Two years whose month lengths were swapped in the table once: the new moons
// of 1989-08-02 00:06 and 2013-06-08 23:57 China Standard Time begin their months.
TEST_F(KxCalendarTest, HintsOfTheMonthsBegunByNewMoonsNearMidnight) {
  const char* const dayNames[] = {"初一", "初二", "初三", "初四", "初五", "初六", "初七", "初八", "初九", "初十",
                                  "十一", "十二", "十三", "十四", "十五", "十六", "十七", "十八", "十九", "二十",
                                  "廿一", "廿二", "廿三", "廿四", "廿五", "廿六", "廿七", "廿八", "廿九", "三十"};
  // Each long run is bracketed by the day before and the day after, which pins both the start and
  // the length of the lunar month. The seventh month of 1989 has 29 days from 2 August, so 31
  // August must open the eighth; the fifth month of 2013 has 30 days and ends on 7 July.
  const struct {
    TDateTime first;
    int days;
    const char* month;
    int firstLunarDay;
  } runs[] = {
      {day(1989, 8, 1), 1, "六月", 30},
      {day(1989, 8, 2), 29, "七月", 1},
      {day(1989, 8, 31), 1, "八月", 1},
      {day(2013, 6, 7), 1, "四月", 29},
      {day(2013, 6, 8), 30, "五月", 1},
      {day(2013, 7, 8), 1, "六月", 1},
  };
  for (const auto& run : runs) {
    for (int i = 0; i < run.days; ++i) {
      const TDateTime date = run.first + i;
      calendar.SetDate(date);
      move(centreOf(calendar.selectedCell()));
      // Only month and day are compared, since the third line varies with terms and years. The
      // closing line break makes sure the day's name ends there.
      const std::string expected = std::string(run.month) + "\n" + dayNames[run.firstLunarDay - 1 + i] + "\n";
      EXPECT_EQ(calendar.toolTip().toStdString().substr(0, expected.size()), expected)
          << platform::FormatDateTime("yyyy-mm-dd", date);
    }
  }
}

TEST_F(KxCalendarTest, KeysMoveTheDateAndNeverJumpTheWrongWay) {
  using Keys = std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>;
  const auto plain = [](Qt::Key key) { return std::pair(key, Qt::KeyboardModifiers(Qt::NoModifier)); };
  // A move inside the grid keeps the month on view even if it lands on a grey day; a move off the
  // grid turns the page. From 3 March 2024, cell 7, Up reaches 25 February in cell 0 with March
  // still shown, and Left then gives 24 February and shows February. Paging keeps the cell, not
  // the day number: 31 January is cell 31, which in February holds the 28th.
  const struct {
    const char* what;
    TDateTime start;
    Keys keys;
    TDateTime date, shown;
  } cases[] = {
      {"left within the grid", day(2024, 3, 10), {plain(Qt::Key_Left)}, day(2024, 3, 9), day(2024, 3, 1)},
      {"left from cell 0 goes to the day before",
       day(2024, 3, 3),
       {plain(Qt::Key_Up), plain(Qt::Key_Left)},
       day(2024, 2, 24),
       day(2024, 2, 1)},
      {"up in the first row goes a week back", day(2024, 3, 1), {plain(Qt::Key_Up)}, day(2024, 2, 23), day(2024, 2, 1)},
      {"down in the last row goes a week on", day(2024, 3, 31), {plain(Qt::Key_Down)}, day(2024, 4, 7), day(2024, 4, 1)},
      {"right from cell 41 goes to the day after",
       day(2024, 3, 30),
       {plain(Qt::Key_Down), plain(Qt::Key_Right)},
       day(2024, 4, 7),
       day(2024, 4, 1)},
      {"page down keeps the cell", day(2024, 1, 31), {plain(Qt::Key_PageDown)}, day(2024, 2, 28), day(2024, 2, 1)},
      {"ctrl page up a year back",
       day(2024, 2, 10),
       {{Qt::Key_PageUp, Qt::ControlModifier}},
       day(2023, 2, 11),
       day(2023, 2, 1)},
      {"home and end of the row", day(2024, 2, 10), {plain(Qt::Key_Home)}, day(2024, 2, 4), day(2024, 2, 1)},
      {"end", day(2024, 2, 5), {plain(Qt::Key_End)}, day(2024, 2, 10), day(2024, 2, 1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // SetDate restarts each case, so no case depends on where the previous one ended.
    calendar.SetDate(c.start);
    for (auto [key, modifiers] : c.keys) QTest::keyClick(&calendar, key, modifiers);
    EXPECT_EQ(std::floor(calendar.date()), c.date);
    EXPECT_EQ(calendar.shownMonth(), c.shown);
    // The start dates are whole days; 9.5 / 24 is the manual clock's 9:30. The tolerance allows
    // for floating-point fractions of a day.
    EXPECT_NEAR(calendar.date() - std::floor(calendar.date()), 9.5 / 24, 1e-6) << "with the time of day";
  }
  // Moving by keys reports nothing; only Return and Escape do.
  EXPECT_TRUE(reports.empty());
  QTest::keyClick(&calendar, Qt::Key_Return);
  QTest::keyClick(&calendar, Qt::Key_Escape);
  EXPECT_EQ(reports, (std::vector<bool>{true, false}));
}

TEST_F(KxCalendarTest, DateZeroIsTheFirstOf2000) {
  calendar.SetDate(0);
  // Exact equality, so there is no time of day here, unlike after a key.
  EXPECT_EQ(calendar.date(), day(2000, 1, 1));
  EXPECT_EQ(calendar.shownMonth(), day(2000, 1, 1));
}

TEST_F(KxCalendarTest, MouseTurnsMonthsPicksAndReports) {
  calendar.SetDate(day(2024, 2, 10));
  QTest::mouseClick(&calendar, Qt::LeftButton, {}, QPoint(22, 8));
  EXPECT_EQ(calendar.shownMonth(), day(2024, 1, 1));
  // The year arrow starts from the month now shown, January 2024, not from the selected date in
  // February.
  QTest::mouseClick(&calendar, Qt::LeftButton, {}, QPoint(195, 8));
  EXPECT_EQ(calendar.shownMonth(), day(2025, 1, 1));
  EXPECT_TRUE(reports.empty()) << "the arrows pick no day";
  QTest::mousePress(&calendar, Qt::LeftButton, {}, centreOf(10));
  move(centreOf(11), Qt::LeftButton);
  QTest::mouseRelease(&calendar, Qt::LeftButton, {}, centreOf(11));
  // 1 January 2025 was a Wednesday, cell 3, so cell 11 is the 9th. The cell pressed first would
  // have given the 8th, and the whole drag makes a single report.
  EXPECT_EQ(std::floor(calendar.date()), day(2025, 1, 9)) << "the day under the mouse when let go";
  EXPECT_EQ(reports, std::vector<bool>{true});
}

}  // namespace
