/*
 * Drives a DataGrid over the ledger with mouse and key events and checks cursor, sort, footers,
 * layout and pixels. Points are in the grid's coordinates: cellRect and footerPoint give them,
 * clickAt turns them into clicks and hitTest reads them back. Grid rows count from 0 in the order
 * shown, dataset records from 1 in stored order. Several tests run processEvents after a resize or
 * scroll, before they read positions again. Ledger row i has ID i + 1, Kind i mod 3 and Amount i *
 * 0.25, and the five columns are 410 pixels wide together.
 */
#include "platform/grid/data_grid.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <numeric>

#include "platform/core/format_float.h"
#include "platform/grid/tests/grid_test_support.h"
#include "platform/gui/system_colours.h"

namespace platform::testing {
namespace {

QPoint centre(const QRect& r) { return r.center(); }

// Clicks a point given in the grid's coordinates on the widget that shows it.
void clickAt(DataGrid& grid, QPoint point, Qt::KeyboardModifiers modifiers = {}) {
  // A simulated click reaches just the widget it is sent to, so it has to go to the child under
  // the point and not to the grid around it.
  QWidget* target = grid.childAt(point);
  // A failed ASSERT returns from clickAt alone; the test that called it goes on.
  ASSERT_NE(target, nullptr);
  QTest::mouseClick(target, Qt::LeftButton, modifiers, target->mapFrom(&grid, point));
}

TEST(DataGrid, ShowsSortsAndScrollsAHundredThousandRows) {
  LedgerGrid f(100000);
  DataGrid& grid = f.grid;
  ASSERT_EQ(grid.rowCount(), 100000);
  // Amounts are 0, 0.25, ... 24999.75: their sum in closed form.
  EXPECT_EQ(grid.footerText(colAmount), FormatFloat("#,##0.00", 0.25 * 99999.0 * 100000.0 / 2));
  EXPECT_EQ(grid.footerText(colId), "100000");
  EXPECT_EQ(grid.cellText(0, colName), "客户0");

  // The first row's cell moved up by one title height lies in the title, which holds as long as
  // the grid is scrolled to the top.
  clickAt(grid, grid.cellRect(0, colAmount).translated(0, -grid.options().titleHeight).center());
  EXPECT_EQ(grid.sort(), (std::vector<ColumnSort>{{colAmount, false}}));
  // A second click on the same title turns the order round, so the largest amount, 99999 * 0.25 =
  // 24999.75, comes first.
  clickAt(grid, grid.cellRect(0, colAmount).translated(0, -grid.options().titleHeight).center());
  EXPECT_EQ(grid.sort(), (std::vector<ColumnSort>{{colAmount, true}}));
  EXPECT_EQ(grid.cellText(0, colAmount), "24,999.75");
  EXPECT_EQ(grid.cellText(99999, colAmount), "0.00");

  // Sorted downwards, row 99990 is i = 99999 - 99990 = 9, which is record 10.
  grid.setCurrentRow(99990);
  QApplication::processEvents();
  EXPECT_EQ(f.ds.recNo(), 10);  // the 10th smallest amount is in the dataset's 10th row
  const QRect shown = grid.cellRect(99990, colName);
  // The viewport's geometry is relative to the view, so it is moved by the view's position before
  // it is compared with a rectangle in the grid's coordinates.
  EXPECT_TRUE(grid.view()->viewport()->geometry().translated(grid.view()->pos()).contains(shown.center()));
  EXPECT_EQ(grid.hitTest(shown.center()).row, 99990);
}

TEST(DataGrid, CurrentRowFollowsTheDatasetAndMovesIt) {
  LedgerGrid f;
  QSignalSpy moved(&f.grid, &DataGrid::currentRowChanged);
  f.ds.setRecNo(5);
  EXPECT_EQ(f.grid.currentRow(), 4);
  ASSERT_EQ(moved.count(), 1);
  // takeFirst also empties the spy, so the count of 1 after the click stands for the click alone.
  EXPECT_EQ(moved.takeFirst().at(0).toInt(), 4);

  clickAt(f.grid, centre(f.grid.cellRect(7, colName)));
  EXPECT_EQ(f.ds.recNo(), 8);
  EXPECT_EQ(moved.count(), 1);

  // The click left record 8 current; sorted downwards by ID it stands at row 50 - 8 = 42.
  f.grid.setSort({{colId, true}});
  EXPECT_EQ(f.grid.currentRow(), 42);  // the same record, now shown from the bottom up
  f.grid.setCurrentRow(0);
  EXPECT_EQ(f.ds.recNo(), 50);

  // The sort outlives the change of data: shown downwards, the first of three records is row 2.
  f.ds.setDataPacket(ledgerPacket(3));  // a new query result starts on its first row
  EXPECT_EQ(f.grid.rowCount(), 3);
  EXPECT_EQ(f.grid.currentRow(), 2);
  EXPECT_EQ(f.ds.recNo(), 1);
}

TEST(DataGrid, FollowsRowsPostedInsertedAndDeleted) {
  LedgerGrid f(3);
  // The amounts start as 0, 0.25 and 0.50, so 1000 in the second record makes the sum 1000.50.
  f.ds.setRecNo(2);
  f.ds.edit();
  f.ds.setText("Amount", "1000");
  f.ds.post();
  EXPECT_EQ(f.grid.cellText(1, colAmount), "1,000.00");
  EXPECT_EQ(f.grid.footerText(colAmount), "1,000.50");
  // The appended record comes last and becomes the current one, row 3 of four.
  f.ds.append();
  f.ds.setText("Name", "新户");
  f.ds.post();
  EXPECT_EQ(f.grid.rowCount(), 4);
  EXPECT_EQ(f.grid.currentRow(), 3);
  f.ds.first();
  // Without the first record the new row moves up from 3 to 2, and the footer counts 4 - 1 = 3.
  f.ds.deleteRecord();
  EXPECT_EQ(f.grid.rowCount(), 3);
  EXPECT_EQ(f.grid.cellText(2, colName), "新户");
  EXPECT_EQ(f.grid.footerText(colId), "3");
}

TEST(DataGrid, CheckColumnWritesThroughOnlyFromDataCells) {
  LedgerGrid f;
  DataGrid& grid = f.grid;
  // One click does two things: it makes the row current and writes the opposite value to the
  // dataset. The second click on the same cell turns the value back.
  const QRect cell = grid.cellRect(2, colFlag);
  clickAt(grid, centre(cell));
  EXPECT_EQ(f.ds.recNo(), 3);
  EXPECT_EQ(f.ds.text("Flag"), "1");
  clickAt(grid, centre(cell));
  EXPECT_EQ(f.ds.text("Flag"), "0");

  // Title and footer of the same column leave every record alone.
  clickAt(grid, centre(cell.translated(0, -cell.y() + 2)));
  const QPoint footer = footerPoint(grid, cell.center().x());
  // The footer's point has to be a real one, else the click below would miss the footer and prove
  // nothing.
  ASSERT_GT(footer.y(), 0);
  clickAt(grid, footer);
  EXPECT_EQ(f.ds.text("Flag"), "0");

  // With editable off the click still lands on the cell, but the value has to stay "0".
  GridColumn readOnly = grid.column(colFlag);
  readOnly.editable = false;
  grid.setColumn(colFlag, readOnly);
  clickAt(grid, centre(grid.cellRect(2, colFlag)));
  EXPECT_EQ(f.ds.text("Flag"), "0");
}

TEST(DataGrid, LookupColumnShowsItsTexts) {
  LedgerGrid f(4);
  EXPECT_EQ(f.grid.cellText(0, colKind), "0.人民币");
  EXPECT_EQ(f.grid.cellText(2, colKind), "2.港元");
  // The lookup changes what is shown; storedText still gives the bare code.
  EXPECT_EQ(f.grid.storedText(2, colKind), "2");
}

TEST(DataGrid, HorizontalBarOnlyWhenTheColumnsDoNotFit) {
  LedgerGrid f(3);
  // The last line of pixels inside the frame, which the footer reaches while there is no scroll
  // bar.
  const int bottom = f.grid.height() - 1 - f.grid.frameWidth();
  EXPECT_EQ(footerPoint(f.grid, 30).y(), bottom);
  // 300 in place of 120 makes the columns 590 pixels wide together; the bar this calls up pushes
  // the footer up by more than 10 pixels.
  f.grid.setColumnWidth(colName, 300);
  QApplication::processEvents();
  EXPECT_LT(footerPoint(f.grid, 30).y(), bottom - 10);
}

TEST(DataGrid, AutoWidthSharesTheRoomByTheColumnsWidths) {
  GridOptions options;
  options.autoWidth = true;
  LedgerGrid f(3, options);
  auto widths = [&] {
    std::vector<int> out;
    for (const ColumnLayout& column : f.grid.layout()) out.push_back(column.width);
    return out;
  };
  const int room = f.grid.view()->viewport()->width();
  std::vector<int> shown = widths();
  // The widths must fill the room to the pixel, although sharing it out in whole pixels can leave
  // a remainder.
  EXPECT_EQ(std::accumulate(shown.begin(), shown.end(), 0), room);
  // 410 is the sum of the widths set: a room of 500 pixels would give the name column 120 * 500 /
  // 410 = 146.
  EXPECT_EQ(shown[colName], 120 * room / 410);  // in proportion to the widths set
  f.grid.resize(300, 200);
  QApplication::processEvents();
  shown = widths();
  EXPECT_EQ(std::accumulate(shown.begin(), shown.end(), 0), f.grid.view()->viewport()->width());
  EXPECT_EQ(f.grid.column(colName).width, 120);  // what was set stays the measure
}

TEST(DataGrid, FrozenColumnsStayWhileTheRestScrolls) {
  LedgerGrid f;
  DataGrid& grid = f.grid;
  GridColumn id = grid.column(colId);
  id.color = clYellow;
  grid.setColumn(colId, id);
  grid.setFrozenColumns(1);
  // 260 pixels are fewer than the 410 the columns take, so there is something to scroll.
  grid.resize(260, 300);
  QApplication::processEvents();
  const QRect idBefore = grid.cellRect(3, colId);
  const QRect nameBefore = grid.cellRect(3, colName);
  grid.view()->horizontalScrollBar()->setValue(grid.view()->horizontalScrollBar()->maximum());
  QApplication::processEvents();
  EXPECT_EQ(grid.cellRect(3, colId), idBefore);
  EXPECT_LT(grid.cellRect(3, colName).x(), nameBefore.x());
  // At the place of the frozen column a hit must name that column and not one that has scrolled
  // beneath it.
  EXPECT_EQ(grid.hitTest(idBefore.center()).column, colId);
  const QImage image = render(grid);
  // Yellow was given to the ID column alone, so this pixel shows that it is painted over what
  // scrolled there.
  EXPECT_EQ(pixelAt(image, idBefore.x() + 3, idBefore.y() + 3), clYellow);
  writeSnapshot(image, "grid_frozen");
}

TEST(DataGrid, LayoutReadsBackWhatTheUserMovedAndResized) {
  LedgerGrid f;
  DataGrid& grid = f.grid;
  QHeaderView* titles = grid.view()->horizontalHeader();
  QSignalSpy resized(&grid, &DataGrid::columnResized);
  // Drag the name column's right edge 30 pixels to the right.
  const int edge = titles->sectionViewportPosition(colName) + titles->sectionSize(colName) - 1;
  // The press is on the last pixel of the title, where the header starts a resize and not a move;
  // 30 pixels to the right make the width 120 + 30 = 150.
  QTest::mousePress(titles->viewport(), Qt::LeftButton, {}, QPoint(edge, 5));
  QTest::mouseMove(titles->viewport(), QPoint(edge + 30, 5));
  QTest::mouseRelease(titles->viewport(), Qt::LeftButton, {}, QPoint(edge + 30, 5));
  ASSERT_GE(resized.count(), 1);
  // Drag the amount title to the far left.
  const QPoint amount(titles->sectionViewportPosition(colAmount) + 20, 5);
  QTest::mousePress(titles->viewport(), Qt::LeftButton, {}, amount);
  // The drag goes left in steps of 10 pixels and ends at x = 2, inside the first title, which puts
  // Amount before ID.
  for (int x = amount.x(); x > 0; x -= 10) QTest::mouseMove(titles->viewport(), QPoint(x, 5));
  QTest::mouseMove(titles->viewport(), QPoint(2, 5));
  QTest::mouseRelease(titles->viewport(), Qt::LeftButton, {}, QPoint(2, 5));
  grid.setColumnVisible(colKind, false);

  // The layout lists the columns from left to right as shown. Kind, though hidden, keeps its place
  // and its width.
  const std::vector<ColumnLayout> expected = {
      {colAmount, "Amount", "金额", 100, true}, {colId, "ID", "编号", 60, true}, {colName, "Name", "名称", 150, true},
      {colKind, "Kind", "币种", 90, false},     {colFlag, "Flag", "选择", 40, true},
  };
  EXPECT_EQ(grid.layout(), expected);
  // A width the user drags is kept as the column's own, unlike one that automatic sizing works
  // out.
  EXPECT_EQ(grid.column(colName).width, 150);
  // The footer follows: its cell under the amount column now sits at the left.
  const QRect shown = grid.cellRect(0, colAmount);
  EXPECT_LT(shown.x(), grid.cellRect(0, colId).x());
  EXPECT_EQ(grid.hitTest(footerPoint(grid, shown.center().x())).column, colAmount);
}

TEST(DataGrid, HitTestNamesEveryPart) {
  GridOptions options;
  options.indicator = true;
  LedgerGrid f(5, options);
  DataGrid& grid = f.grid;
  const QRect cell = grid.cellRect(1, colName);
  // A -1 stands for no row or no column: titles and footers have just a column, the indicator just
  // a row. The last point lies ten rows below row 1, under the last of the five.
  const struct {
    QPoint point;
    GridArea area;
    int row, column;
  } cases[] = {
      {cell.center(), GridArea::Data, 1, colName},
      {QPoint(cell.center().x(), 5), GridArea::Title, -1, colName},
      {footerPoint(grid, cell.center().x()), GridArea::Footer, -1, colName},
      {QPoint(5, cell.center().y()), GridArea::Indicator, 1, -1},
      {QPoint(cell.center().x(), cell.center().y() + 10 * grid.options().rowHeight), GridArea::None, -1, -1},
  };
  for (const auto& c : cases) {
    const GridHit hit = grid.hitTest(c.point);
    EXPECT_EQ(hit.area, c.area) << c.point.x() << "," << c.point.y();
    EXPECT_EQ(hit.row, c.row);
    EXPECT_EQ(hit.column, c.column);
  }
}

TEST(DataGrid, TitleClicksSortByOneOrSeveralColumns) {
  GridOptions options;
  options.multiLevelSort = true;
  LedgerGrid f(6, options);
  DataGrid& grid = f.grid;
  auto titleOf = [&](int column) { return QPoint(grid.cellRect(0, column).center().x(), 5); };
  // The plain click starts the sort with Kind, the first Ctrl click adds Amount as a second level,
  // and the next one turns that level to descending.
  clickAt(grid, titleOf(colKind));
  clickAt(grid, titleOf(colAmount), Qt::ControlModifier);
  clickAt(grid, titleOf(colAmount), Qt::ControlModifier);
  EXPECT_EQ(grid.sort(), (std::vector<ColumnSort>{{colKind, false}, {colAmount, true}}));
  std::vector<std::string> ids;
  for (int row = 0; row < grid.rowCount(); ++row) ids.push_back(grid.cellText(row, colId));
  // The IDs 1 and 4 share kind 0, 2 and 5 kind 1, 3 and 6 kind 2; within each pair the larger
  // amount comes first.
  EXPECT_EQ(ids, (std::vector<std::string>{"4", "1", "5", "2", "6", "3"}));

  GridColumn fixed = grid.column(colName);
  // With titleButton off the click is still reported, but the two sort levels stay as they were.
  fixed.titleButton = false;
  grid.setColumn(colName, fixed);
  QSignalSpy titles(&grid, &DataGrid::titleClicked);
  clickAt(grid, titleOf(colName));
  EXPECT_EQ(titles.count(), 1);
  EXPECT_EQ(grid.sort().size(), 2u);
}

TEST(DataGrid, PaintHookRecoloursOrDrawsTheCellItself) {
  LedgerGrid f(5);
  DataGrid& grid = f.grid;
  // The hook works in two ways: it changes the background the grid is about to use, or it paints
  // the cell itself and sets handled, so that the grid does not draw over it.
  grid.setCellPaintHook([](CellPaint& cell) {
    if (cell.row == 1) cell.background = clAqua;
    if (cell.row == 2 && cell.column == colName) {
      cell.painter->fillRect(cell.rect, toQColor(clFuchsia));
      cell.handled = true;
    }
  });
  int painted = 0;
  grid.setCellPaintedHook([&](CellPaint&) { ++painted; });
  const QImage image = render(grid);
  const QRect aqua = grid.cellRect(1, colId), own = grid.cellRect(2, colName);
  EXPECT_EQ(pixelAt(image, aqua.x() + 2, aqua.y() + 2), clAqua);
  EXPECT_EQ(pixelAt(image, own.x() + 2, own.y() + 2), clFuchsia);
  // How often cells are painted depends on the size and on repaints, so no exact number is
  // expected.
  EXPECT_GT(painted, 0);
  writeSnapshot(image, "grid_hooks");
}

TEST(DataGrid, TheTitleRowBeyondTheLastTitleTakesTheTitleColour) {
  // Qt needs the application object before the first QWidget, and holder is made ahead of the
  // ledger.
  ensureGuiApplication();
  // Declared before f so that it is destroyed after it: a parent deletes its children, and the
  // grid is a member of f, not an object on the heap.
  QWidget holder;
  QPalette dark = holder.palette();
  // The dark palette is there for the grid to inherit, so yellow beyond the last title can come
  // only from the title style.
  dark.setColor(QPalette::Window, Qt::darkGray);
  dark.setColor(QPalette::Button, Qt::darkGray);
  holder.setPalette(dark);
  LedgerGrid f(3);
  f.grid.setParent(&holder);
  GridStyles styles;
  styles.title.color = clYellow;
  f.grid.setStyles(styles);
  f.grid.resize(600, 200);
  holder.resize(600, 200);
  holder.show();
  QApplication::processEvents();
  // The columns end at about 410 of 600 pixels; 20 to the right of the last one and 5 above the
  // first row is title row without a title.
  const QRect last = f.grid.cellRect(0, colFlag);
  EXPECT_EQ(pixelAt(render(f.grid), last.right() + 20, last.top() - 5), clYellow);
}

TEST(DataGrid, EditButtonsAndLinksReportTheirClicks) {
  LedgerGrid f(5);
  DataGrid& grid = f.grid;
  GridColumn button = grid.column(colName);
  button.kind = ColumnKind::EditButton;
  button.buttonAlwaysShown = true;
  grid.setColumn(colName, button);
  GridColumn link = grid.column(colKind);
  link.kind = ColumnKind::Hyperlink;
  link.linkPrefix = "https://bank.example/";
  // Without its lookup the cell holds the bare code, so row 1 links to the prefix followed by "1".
  link.lookup.clear();
  grid.setColumn(colKind, link);
  QSignalSpy buttons(&grid, &DataGrid::editButtonClicked);
  QSignalSpy links(&grid, &DataGrid::linkClicked);

  const QRect name = grid.cellRect(3, colName);
  clickAt(grid, QPoint(name.left() + 5, name.center().y()));  // the text part
  EXPECT_EQ(buttons.count(), 0);
  // Three pixels from the right edge is on the button, so the same cell now reports a click where
  // its text part did not.
  clickAt(grid, QPoint(name.right() - 3, name.center().y()));
  ASSERT_EQ(buttons.count(), 1);
  EXPECT_EQ(buttons.at(0).at(0).toInt(), 3);
  clickAt(grid, centre(grid.cellRect(1, colKind)));
  ASSERT_EQ(links.count(), 1);
  EXPECT_EQ(links.at(0).at(2).toString(), QStringLiteral("https://bank.example/1"));
}

TEST(DataGrid, KeysReachTheWindowBeforeTheGrid) {
  LedgerGrid f(5);
  DataGrid& grid = f.grid;
  grid.setFocus();
  grid.setCurrentRow(0);
  // The handler sees the key first, and accepting the event keeps the grid from acting on it.
  QObject::connect(&grid, &DataGrid::keyPressed, [](QKeyEvent* event) {
    if (event->key() == Qt::Key_Down && event->modifiers() == Qt::ShiftModifier) event->accept();
  });
  QTest::keyClick(grid.view(), Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(grid.currentRow(), 0);
  // Without Shift the handler leaves the event alone, and the grid moves down a row.
  QTest::keyClick(grid.view(), Qt::Key_Down);
  EXPECT_EQ(grid.currentRow(), 1);
}

// The focus rectangle frames the current cell while the grid has the focus,
// and only when the options ask for it.
TEST(DataGrid, TheFocusRectangleFramesTheCurrentCellWhileTheGridHasTheFocus) {
  LedgerGrid f(5);
  DataGrid& grid = f.grid;
  grid.setCurrentRow(2);
  // Renders the grid anew at each call, so two calls compare the states before and after a change.
  auto cell = [&] { return render(grid).copy(grid.cellRect(2, grid.currentColumn())); };
  // Offscreen the window may or may not be active: the view is told either way.
  auto focus = [&](QEvent::Type type) {
    if (type == QEvent::FocusOut) grid.view()->clearFocus();
    QFocusEvent event(type);
    QApplication::sendEvent(grid.view(), &event);
  };
  focus(QEvent::FocusIn);
  // Each pair of pictures shares the same focus state and differs in the option alone, so colours
  // that change with the focus cannot be taken for the frame.
  const QImage plain = cell();
  GridOptions options = grid.options();
  options.focusRect = true;
  grid.setOptions(options);
  EXPECT_NE(cell(), plain) << "framed while focused";
  writeSnapshot(render(grid), "grid_focus_rect");
  focus(QEvent::FocusOut);
  const QImage unfocused = cell();
  options.focusRect = false;
  grid.setOptions(options);
  EXPECT_EQ(cell(), unfocused) << "no frame without the focus";
}

TEST(DataGrid, ADatasetThatGoesFirstLeavesAnEmptyGrid) {
  WithGuiApplication app;
  DataGrid grid;
  grid.setColumns(ledgerColumns());
  {
    // The dataset dies at the end of the inner scope while the grid lives on; the grid must let go
    // of its pointer, or the calls below would reach a destroyed object.
    DataSet ds;
    ds.setDataPacket(ledgerPacket(3));
    grid.setDataSet(&ds);
    EXPECT_EQ(grid.rowCount(), 3);
  }
  EXPECT_EQ(grid.dataSet(), nullptr);
  EXPECT_EQ(grid.rowCount(), 0);
}

}  // namespace
}  // namespace platform::testing
