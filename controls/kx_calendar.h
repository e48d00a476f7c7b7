#pragma once
// A fixed 204 × 132 month calendar drawn entirely by itself: arrows for the
// year and month, the month number as a watermark, 42 day cells, a clock and
// today's date; hovering a day tells its lunar date, solar term and year name.
#include <functional>
#include <memory>
#include <string>

#include "controls/lunar_calendar.h"
#include "platform/gui/control.h"
#include "platform/gui/timer.h"

class TKxCalendar : public platform::Control {
  Q_OBJECT
 public:
  static constexpr int kWidth = 204, kHeight = 132, kCells = 42;

  explicit TKxCalendar(QWidget* parent = nullptr);
  ~TKxCalendar() override;

  TDateTime date() const { return date_; }
  // Shows the value's month with its day selected; 0 means 2000-01-01.
  void SetDate(TDateTime value);
  // As SetDate, also when the value is Date already: its month is shown and its
  // day selected even after the user browsed to another month.
  void ShowDate(TDateTime value);

  // The first day of the month shown, and the selected cell (−1 for none).
  TDateTime shownMonth() const { return firstOfShown_; }
  int selectedCell() const { return selected_; }
  TDateTime cellDate(int cell) const;
  // The cell's rectangle in the day grid.
  static platform::TRect cellRect(int cell);

  // Enter and a click on a day report true, Escape false.
  std::function<void(bool changed)> OnChange;

 protected:
  void paintTo(platform::Canvas& canvas) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  enum MonthStep { PreviousYear, PreviousMonth, NextMonth, NextYear };
  void ChangeMonth(MonthStep step);
  void SelectCell(int cell);
  // Before the first painting, the cell of Date's day is the selected one.
  void selectDateDay();
  void dateFromSelection();
  // Moves the selected date by days; at the grid's edge the month of the new date is shown.
  void moveSelection(int days);
  static int cellAt(QPoint point);
  static int arrowAt(QPoint point, bool hover);
  std::string hintFor(int cell) const;

  void paintFrame(platform::Canvas& canvas);
  void paintArrows(platform::Canvas& canvas);
  void paintDays(platform::Canvas& canvas);
  void paintMark(platform::Canvas& canvas);

  TDateTime date_;
  std::unique_ptr<platform::Timer> clock_;
  TDateTime firstOfShown_;
  int selected_ = -1;
};
