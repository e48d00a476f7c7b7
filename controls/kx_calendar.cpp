/*
 * Draws a month grid and turns mouse and keyboard input into a date. Cell indexes from 0 to 41
 * link the parts: hit testing maps a point to a cell, cellDate maps a cell to a day counted from
 * firstOfShown_, and painting derives the same day numbers. Month steps change firstOfShown_ but
 * keep the selected cell index, so the month must be set before dateFromSelection turns the
 * selection into date_. Clicking an arrow only browses, while the paging keys move date_ as well.
 */
#include "controls/kx_calendar.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <cmath>

#include "platform/core/format_date_time.h"

using platform::Canvas;
using platform::TColor;
using platform::TRect;

namespace {

constexpr TColor kBackground = 0xFFFFFF, kBand = 0xDEA252, kArrowFill = 0x64C38C, kWatermark = 0xF0DCBE,
                 kGrey = 0x808080, kOtherMonth = 0xC0C0C0, kWeekend = 0x0000FF;
// Its width of 188 and height of 80 are repeated as literals in cellRect, so they must change
// together.
constexpr TRect kGrid{8, 34, 196, 114};
constexpr TRect kClock{75, 116, 122, 130}, kToday{8, 116, 67, 130};

const char* const kWeekdayHeadings[] = {"日", "一", "二", "三", "四", "五", "六"};
const char* const kArrowHints[] = {"上一年(Ctrl+PageUp)", "上个月(PageUp)", "下个月(PageDown)", "下一年(Ctrl+PageDown)"};
const std::vector<platform::TPoint> kArrows[] = {
    {{3, 7}, {8, 2}, {8, 5}, {11, 2}, {11, 5}, {15, 5}, {15, 9}, {11, 9}, {11, 12}, {8, 9}, {8, 12}},
    {{18, 7}, {23, 2}, {23, 5}, {27, 5}, {27, 9}, {23, 9}, {23, 12}},
    {{185, 7}, {180, 2}, {180, 5}, {176, 5}, {176, 9}, {180, 9}, {180, 12}},
    {{200, 7}, {195, 2}, {195, 5}, {192, 2}, {192, 5}, {188, 5}, {188, 9}, {192, 9}, {192, 12}, {195, 9}, {195, 12}},
};
// Where a press changes the month, in the order of the arrows; hovering the first starts at x 1.
constexpr TRect kArrowZones[] = {{0, 1, 16, 16}, {17, 1, 29, 16}, {174, 1, 186, 16}, {187, 1, 203, 16}};

double timeOfDay(TDateTime value) { return value - std::floor(value); }

std::string replaceCrLf(std::string text) {
  // Searching from the start each time also folds a CR left in front of a new LF: CR CR LF ends as
  // one LF. Each pass shortens the text by one, so the loop ends.
  for (size_t at; (at = text.find("\r\n")) != std::string::npos;) text.replace(at, 2, "\n");
  return text;
}

}  // namespace

TKxCalendar::TKxCalendar(QWidget* parent)
    : platform::Control(parent), date_(platform::Now()), clock_(platform::createTimer()) {
  firstOfShown_ = FirstOfMonth(date_);
  setColor(kBackground);
  setFocusPolicy(Qt::TabFocus);
  // Without tracking, move events arrive only while a button is held, and hovering would show
  // neither hints nor the hand cursor.
  setMouseTracking(true);
  setFixedSize(kWidth, kHeight);
  clock_->setInterval(1000);
  // The time is read while painting, so a tick only has to invalidate the clock's rectangle.
  clock_->setOnTimeout([this] { update(kClock.toQRect()); });
}

TKxCalendar::~TKxCalendar() = default;

TRect TKxCalendar::cellRect(int cell) {
  // Multiplying before dividing spreads the remainder: column edges lie at 0, 26, 53, 80, 107,
  // 134, 161 and 188 from the grid's left, so neighbouring cells share an edge and leave no gap.
  const int col = cell % 7, row = cell / 7;
  return {kGrid.left + col * 188 / 7, kGrid.top + row * 80 / 6, kGrid.left + (col + 1) * 188 / 7,
          kGrid.top + (row + 1) * 80 / 6};
}

TDateTime TKxCalendar::cellDate(int cell) const {
  if (cell < 0) return platform::EncodeDateTime({2000, 1, 1});
  // Cell 0 is the Sunday on or before the first of the month. If the first is a Wednesday (index
  // 3), cell 0 lies three days earlier and cell 3 is the first. The present time of day is added
  // to the result.
  return firstOfShown_ - WeekdayIndex(firstOfShown_) + cell + timeOfDay(platform::Now());
}

void TKxCalendar::SetDate(TDateTime value) {
  if (value != date_) ShowDate(value);
}

void TKxCalendar::ShowDate(TDateTime value) {
  // The truncation also catches a bare time such as 0.5, which has no day part.
  if (std::trunc(value) == 0) value = platform::EncodeDateTime({2000, 1, 1});
  date_ = value;
  firstOfShown_ = FirstOfMonth(value);
  // Clearing the selection first is needed, because selectDateDay leaves an existing one alone.
  selected_ = -1;
  selectDateDay();
  update();
}

void TKxCalendar::selectDateDay() {
  if (selected_ >= 0) return;
  const platform::LocalTime shown = platform::DecodeDateTime(firstOfShown_);
  const platform::LocalTime day = platform::DecodeDateTime(std::floor(date_));
  // Day 15 in a month starting at index 3 lands in cell 3 + 15 - 1 = 17. A day number the shown
  // month lacks leaves the selection at -1.
  if (day.day <= DaysInMonthOf(shown.year, shown.month)) selected_ = WeekdayIndex(firstOfShown_) + day.day - 1;
}

void TKxCalendar::SelectCell(int cell) {
  if (cell == selected_) return;
  selected_ = cell;
  update();
}

// The new date_ carries the present time of day, not the time it held before.
void TKxCalendar::dateFromSelection() { date_ = cellDate(selected_); }

void TKxCalendar::ChangeMonth(MonthStep step) {
  // Indexed by MonthStep. The selection stays in its cell, so its day may differ: cell 17 is the
  // 15th when the month starts at index 3 but the 13th when it starts at index 5.
  static const int deltas[] = {-12, -1, 1, 12};
  const platform::LocalTime shown = platform::DecodeDateTime(firstOfShown_);
  int year = shown.year, month = shown.month;
  AddMonths(year, month, deltas[step]);
  firstOfShown_ = DateOf(year, month, 1);
  update();
}

void TKxCalendar::moveSelection(int days) {
  selectDateDay();
  const int target = selected_ + days;
  // Inside the grid the month shown stays, even when the target cell belongs to a neighbouring
  // month.
  if (selected_ >= 0 && target >= 0 && target < kCells) return SelectCell(target);
  // Must be computed before firstOfShown_ changes, since cellDate counts from it.
  const TDateTime moved = cellDate(selected_) + days;
  firstOfShown_ = FirstOfMonth(moved);
  // From cell 0 of May 2024, which is 28 April, Left gives 27 April. April's grid starts on 31
  // March, so the new cell is 27. The floor drops the time of day that cellDate added.
  selected_ = static_cast<int>(std::floor(moved) - (firstOfShown_ - WeekdayIndex(firstOfShown_)));
  update();
}

void TKxCalendar::keyPressEvent(QKeyEvent* event) {
  const bool ctrl = event->modifiers() & Qt::ControlModifier;
  selectDateDay();
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (OnChange) OnChange(true);
      break;
    case Qt::Key_Escape:
      if (OnChange) OnChange(false);
      break;
    case Qt::Key_PageUp:
      ChangeMonth(ctrl ? PreviousYear : PreviousMonth);
      break;
    case Qt::Key_PageDown:
      ChangeMonth(ctrl ? NextYear : NextMonth);
      break;
    case Qt::Key_Home:
      // Integer division finds the row's first cell: from 17, Home goes to 14 and End to 20.
      if (selected_ >= 0) SelectCell(selected_ / 7 * 7);
      break;
    case Qt::Key_End:
      if (selected_ >= 0) SelectCell(selected_ / 7 * 7 + 6);
      break;
    case Qt::Key_Left:
      moveSelection(-1);
      break;
    case Qt::Key_Right:
      moveSelection(1);
      break;
    case Qt::Key_Up:
      moveSelection(-7);
      break;
    case Qt::Key_Down:
      moveSelection(7);
      break;
    default:
      return platform::Control::keyPressEvent(event);
  }
  // Reached by the keys handled above, so paging also moves date_ to the day now in the selected
  // cell. Other keys return earlier and leave date_ alone.
  dateFromSelection();
  event->accept();
}

int TKxCalendar::cellAt(QPoint point) {
  if (!kGrid.contains(point.x(), point.y())) return -1;
  // Columns are 26 or 27 wide and rows 13 or 14 high, so the rectangles themselves are tested
  // instead of dividing by a fixed cell size.
  for (int cell = 0; cell < kCells; ++cell)
    if (cellRect(cell).contains(point.x(), point.y())) return cell;
  return -1;
}

// The index returned serves as a MonthStep and as an index into kArrowHints, so the enum, deltas,
// zones and hints must keep the same order.
int TKxCalendar::arrowAt(QPoint point, bool hover) {
  for (int arrow = 0; arrow < 4; ++arrow) {
    TRect zone = kArrowZones[arrow];
    if (hover && arrow == PreviousYear) zone.left = 1;
    if (zone.contains(point.x(), point.y())) return arrow;
  }
  return -1;
}

void TKxCalendar::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return platform::Control::mousePressEvent(event);
  const QPoint at = event->position().toPoint();
  if (const int arrow = arrowAt(at, false); arrow >= 0) {
    // A missing selection has to be resolved against the old month, before the step replaces it.
    selectDateDay();
    ChangeMonth(static_cast<MonthStep>(arrow));
    return;
  }
  const int cell = cellAt(at);
  if (cell >= 0 && cell != selected_) {
    SelectCell(cell);
    dateFromSelection();
  }
}

void TKxCalendar::mouseReleaseEvent(QMouseEvent* event) {
  // Reporting on release lets a drag settle on its last day first; letting go outside the grid
  // reports nothing.
  if (event->button() == Qt::LeftButton && cellAt(event->position().toPoint()) >= 0 && OnChange) OnChange(true);
}

std::string TKxCalendar::hintFor(int cell) const {
  const TDateTime day = cellDate(cell);
  const std::string lunar = replaceCrLf(LunarDateText(day));
  const std::string term = SolarTermText(day);
  const std::string year = LunarStemBranchYearText(day);
  // Without lunar text the solar term is left out too, and the hint is the year name alone.
  if (lunar.empty()) return year;
  return lunar + "\n" + (term.empty() ? year : term + " " + year);
}

void TKxCalendar::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  std::string hint;
  Qt::CursorShape cursor = Qt::ArrowCursor;
  if (const int arrow = arrowAt(at, true); arrow >= 0) {
    hint = kArrowHints[arrow];
    cursor = Qt::PointingHandCursor;
  } else if (const int cell = cellAt(at); cell >= 0) {
    hint = hintFor(cell);
    // A move event carries no button of its own, so the held buttons are tested; dragging with the
    // left one moves the selection.
    if ((event->buttons() & Qt::LeftButton) && cell != selected_) {
      SelectCell(cell);
      dateFromSelection();
    }
  }
  setCursor(cursor);
  const QString text = QString::fromStdString(hint);
  if (text != toolTip()) setToolTip(text);
}

void TKxCalendar::resizeEvent(QResizeEvent* event) {
  platform::Control::resizeEvent(event);
  // The nested resize brings a second event whose size already matches, which ends the recursion.
  if (size() != QSize(kWidth, kHeight)) resize(kWidth, kHeight);
}

void TKxCalendar::showEvent(QShowEvent* event) {
  platform::Control::showEvent(event);
  clock_->start();
}

// The order matters: the frame covers the whole client area, the arrows lie on its top band, and
// the mark comes last because paintDays fills the grid.
void TKxCalendar::paintTo(Canvas& canvas) {
  selectDateDay();
  paintFrame(canvas);
  paintArrows(canvas);
  paintDays(canvas);
  paintMark(canvas);
}

void TKxCalendar::paintFrame(Canvas& canvas) {
  const TRect client{0, 0, kWidth, kHeight};
  canvas.pen() = {kBand, 1, platform::PenStyle::Solid};
  canvas.brush() = {kBackground, platform::BrushStyle::Solid};
  canvas.rectangle(client);
  canvas.fillRect({0, 0, kWidth, 16}, kBand);
  canvas.pen().color = kGrey;
  for (int y : {31, 115}) {
    canvas.moveTo(8, y);
    canvas.lineTo(kWidth - 10, y);
  }
  canvas.brush().style = platform::BrushStyle::Clear;
  canvas.font().color = kGrey;
  // A single reading keeps the clock and the date consistent across midnight.
  const TDateTime now = platform::Now();
  // Unclipped: a face wider than the system's 宋体 must not cut the last digit.
  const auto line = [&canvas](const TRect& box, const std::string& text) {
    canvas.textOut(box.left, box.top + (box.height() - canvas.textHeight(text)) / 2, text);
  };
  line(kClock, platform::FormatDateTime("hh:nn:ss", now));
  line(kToday, platform::FormatDateTime("yyyy-mm-dd", now));
  for (int i = 0; i < 7; ++i) {
    // The 27-pixel step keeps headings over their columns: box 0 spans 13 to 27 within cell 0's 8
    // to 34, box 6 spans 175 to 189 within 169 to 196.
    TRect box{13 + 27 * i, 17, 13 + 27 * i + 14, 31};
    canvas.font().color = i == 0 || i == 6 ? kWeekend : platform::clBlack;
    canvas.drawText(box, kWeekdayHeadings[i], platform::dtSingleLine | platform::dtCenter | platform::dtVCenter);
  }
  TRect title{0, 0, kWidth, 16};
  canvas.font().color = platform::clWindow;
  canvas.drawText(title, platform::FormatDateTime("yyyy'年 'mm'月'", firstOfShown_),
                  platform::dtSingleLine | platform::dtCenter | platform::dtVCenter);
}

void TKxCalendar::paintArrows(Canvas& canvas) {
  canvas.pen() = {platform::clWindow, 1, platform::PenStyle::Solid};
  canvas.brush() = {kArrowFill, platform::BrushStyle::Solid};
  for (const auto& arrow : kArrows) canvas.polygon(arrow);
}

void TKxCalendar::paintDays(Canvas& canvas) {
  canvas.fillRect(kGrid, kBackground);
  // Saved because the watermark replaces the whole font, while the day numbers need the one
  // paintFrame left.
  const platform::CanvasFont cellFont = canvas.font();
  const platform::LocalTime shown = platform::DecodeDateTime(firstOfShown_);
  canvas.brush().style = platform::BrushStyle::Clear;
  canvas.font() = {"Arial", 64, kWatermark, platform::fsBold};
  TRect watermark = kGrid.moved(0, -9);
  canvas.drawText(watermark, std::to_string(shown.month), platform::dtSingleLine | platform::dtCenter);

  canvas.font() = cellFont;
  const int firstCell = WeekdayIndex(firstOfShown_);
  int previousYear = shown.year, previousMonth = shown.month;
  AddMonths(previousYear, previousMonth, -1);
  const int daysBefore = DaysInMonthOf(previousYear, previousMonth), days = DaysInMonthOf(shown.year, shown.month);
  for (int cell = 0; cell < kCells; ++cell) {
    const int col = cell % 7;
    int day = cell - firstCell + 1;
    TColor colour = col == 0 || col == 6 ? kWeekend : platform::clBlack;
    // With the first at index 3 after a 30-day month, cell 0 gives -2 and becomes 28. In a 31-day
    // month, cell 34 gives 32 and becomes 1. Both take the other-month colour, even on weekends.
    if (day < 1) {
      day += daysBefore;
      colour = kOtherMonth;
    } else if (day > days) {
      day -= days;
      colour = kOtherMonth;
    }
    canvas.font().color = colour;
    TRect rect = cellRect(cell);
    canvas.drawText(rect, std::to_string(day), platform::dtSingleLine | platform::dtCenter);
  }
}

void TKxCalendar::paintMark(Canvas& canvas) {
  if (selected_ < 0) return;
  const TRect cell = cellRect(selected_);
  // Inset by 5 at the sides and shifted one pixel up and left: cell 0 spans 8 to 34 by 34 to 47,
  // so its mark spans 12 to 28 by 33 to 46. The top row thus lies one pixel above the grid.
  const TRect mark{cell.left + 5 - 1, cell.top - 1, cell.right - 5 - 1, cell.bottom - 1};
  // Setting alternate pixels makes the outline dotted; right and bottom are exclusive, hence the
  // -1 on those sides.
  for (int x = mark.left; x < mark.right; x += 2) {
    canvas.setPixel(x, mark.top, platform::clBlack);
    canvas.setPixel(x, mark.bottom - 1, platform::clBlack);
  }
  for (int y = mark.top; y < mark.bottom; y += 2) {
    canvas.setPixel(mark.left, y, platform::clBlack);
    canvas.setPixel(mark.right - 1, y, platform::clBlack);
  }
}
