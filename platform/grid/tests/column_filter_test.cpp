/*
 * Filters a ledger grid through its calls and through mouse events, and checks that rows, footers,
 * sort, cursor, exports and drop-down agree on the records shown. The expected numbers follow from
 * the ledger's rule: row i has ID i + 1, Kind i mod 3 and Amount i * 0.25, with i from 0 to 49.
 * Each test builds its own grid, so a filter set in one does not reach another. Some tests compare
 * pictures of the same spot in different states, which makes the order of their steps matter. The
 * last test clicks link cells on a plain ledger.
 */
#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QHeaderView>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/tests/temp_folder.h"
#include "platform/grid/export_table.h"
#include "platform/grid/export_writers.h"
#include "platform/grid/filter_drop_down.h"
#include "platform/grid/tests/grid_test_support.h"
#include "platform/gui/open_url.h"

namespace platform::testing {
namespace {

// The ledger with every column filterable: Kind is i mod 3 (a code list),
// Amount i * 0.25 summed in the footer, ID counted there.
struct FilteredLedger : LedgerGrid {
  // The grid's option and the column's own flag must both be on before a column filters, so the
  // columns are set again with filterable on.
  FilteredLedger() : LedgerGrid(50, filterOptions()) {
    std::vector<GridColumn> columns = ledgerColumns();
    for (GridColumn& column : columns) column.filterable = true;
    grid.setColumns(columns);
  }
  // Static because its result is an argument of the base's constructor, when no member exists yet.
  static GridOptions filterOptions() {
    GridOptions options;
    options.columnFilter = true;
    return options;
  }
  // The IDs in the order the grid shows them, after filter and sort.
  std::vector<std::string> ids() const {
    std::vector<std::string> out;
    for (int row = 0; row < grid.rowCount(); ++row) out.push_back(grid.cellText(row, colId));
    return out;
  }
};

// Kind 1 is i = 1, 4 ... 49: 17 rows whose i add up to 425, and 425 * 0.25 = 106.25. Of the three
// amounts in the two-column case, 1.25 belongs to i = 5 with kind 2, so two rows pass both
// filters, and 0.25 + 1.00 = 1.25.
TEST(ColumnFilter, RowsAndFooterFollowTheChosenTexts) {
  FilteredLedger f;
  DataGrid& grid = f.grid;
  const struct {
    const char* what;
    std::vector<std::string> kinds, amounts;
    int rows;
    const char* count;
    const char* sum;
  } cases[] = {
      {"one value", {"1.美元"}, {}, 17, "17", "106.25"},
      {"several values", {"0.人民币", "2.港元"}, {}, 33, "33", "200.00"},
      {"all (no filter)", {}, {}, 50, "50", "306.25"},
      {"two columns", {"1.美元"}, {"0.25", "1.00", "1.25"}, 2, "2", "1.25"},
      {"a value no row shows", {"9.日元"}, {}, 0, "0", "0.00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Both filters are set in each case; an empty list takes off what the case before left.
    grid.setColumnFilter(colKind, c.kinds);
    grid.setColumnFilter(colAmount, c.amounts);
    EXPECT_EQ(grid.rowCount(), c.rows);
    EXPECT_EQ(grid.footerText(colId), c.count);
    EXPECT_EQ(grid.footerText(colAmount), c.sum);
    for (int row = 0; row < grid.rowCount(); ++row) {
      if (!c.kinds.empty()) EXPECT_NE(std::find(c.kinds.begin(), c.kinds.end(), grid.cellText(row, colKind)), c.kinds.end());
    }
  }
  grid.setColumnFilter(colKind, {"1.美元"});
  grid.clearColumnFilters();
  EXPECT_EQ(grid.rowCount(), 50);
  EXPECT_EQ(grid.footerText(colAmount), "306.25");
  EXPECT_TRUE(grid.columnFilter(colKind).empty());
}

TEST(ColumnFilter, SortingAndDatasetChangesKeepTheFilter) {
  FilteredLedger f;
  DataGrid& grid = f.grid;
  // Kind 2 is the IDs 3, 6 ... 48, which makes 16 rows with 48 on top when sorted downwards.
  grid.setColumnFilter(colKind, {"2.港元"});
  grid.setSort({{colId, true}});
  EXPECT_EQ(f.ids().front(), "48");
  EXPECT_EQ(f.ids().size(), 16u);
  f.ds.append();
  f.ds.setText("ID", "51");
  f.ds.setText("Kind", "2");
  f.ds.post();
  f.ds.append();
  // Kind 0 does not pass the filter, so 52 stays out of the rows and of the footer's count, which
  // ends at 16 + 1 = 17.
  f.ds.setText("ID", "52");
  f.ds.setText("Kind", "0");
  f.ds.post();
  EXPECT_EQ(f.ids().front(), "51") << "a new row the filter lets through shows, sorted";
  EXPECT_EQ(f.ids().size(), 17u);
  EXPECT_EQ(grid.footerText(colId), "17");
}

// A filter never leaves the cursor on a record the grid does not show: it
// moves to the first row shown, in the grid's order; with none shown it stays
// and the grid has no current row.
TEST(ColumnFilter, TheCurrentRecordFilteredOutMovesTheCursorToTheFirstRowShown) {
  FilteredLedger f;
  DataGrid& grid = f.grid;
  // Record 6 is i = 5 with kind 2, so a filter on kind 1 drops it; the first row left is ID 2, or
  // ID 50 when sorted downwards. Record 5 is i = 4 with kind 1 and passes.
  const struct {
    const char* what;
    std::vector<ColumnSort> sort;
    int recNo;  // the record current before the filter; its ID is the same
    std::vector<std::string> kinds;
    int currentId;  // after it; 0: no current row
  } cases[] = {
      {"filtered out", {}, 6, {"1.美元"}, 2},
      {"filtered out, sorted by ID descending", {{colId, true}}, 6, {"1.美元"}, 50},
      {"still shown: it stays", {}, 5, {"1.美元"}, 5},
      {"none shown", {}, 6, {"9.日元"}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The old filter goes first, so that each case starts from all 50 rows and setRecNo lands on a
    // record that is shown.
    grid.clearColumnFilters();
    grid.setSort(c.sort);
    f.ds.setRecNo(c.recNo);
    // The spy starts once the cursor is placed, so it hears what the filter causes and not the
    // set-up.
    QSignalSpy moved(&grid, &DataGrid::currentRowChanged);
    grid.setColumnFilter(colKind, c.kinds);
    if (c.currentId == 0) {
      EXPECT_EQ(grid.currentRow(), -1);
      EXPECT_EQ(f.ds.recNo(), c.recNo);
      ASSERT_FALSE(moved.isEmpty());
      EXPECT_EQ(moved.last().at(0).toInt(), -1) << "whoever follows the rows hears there is none";
      continue;
    }
    ASSERT_GE(grid.currentRow(), 0);
    EXPECT_EQ(grid.cellText(grid.currentRow(), colId), std::to_string(c.currentId));
    EXPECT_EQ(f.ds.text("ID"), std::to_string(c.currentId)) << "the dataset's cursor is on it";
    if (c.currentId != c.recNo) {
      // The filter may signal more than once; the last signal has to name the final row.
      ASSERT_FALSE(moved.isEmpty());
      EXPECT_EQ(moved.last().at(0).toInt(), 0) << "whoever follows the rows hears of the move";
    }
  }
}

// A column the trader cannot see does not filter: hiding it (or its filter
// button) clears its filter, and a filter set on it is none.
TEST(ColumnFilter, AColumnOutOfSightDoesNotFilter) {
  FilteredLedger f;
  DataGrid& grid = f.grid;
  // Changes a copy of the column and hands it back whole, so the change arrives by setColumn,
  // another route than setColumnVisible.
  auto withKind = [&](auto change) {
    GridColumn kind = grid.column(colKind);
    change(kind);
    grid.setColumn(colKind, kind);
  };
  auto withOptions = [&](bool columnFilter) {
    GridOptions options = grid.options();
    options.columnFilter = columnFilter;
    grid.setOptions(options);
  };
  // Each way comes with its undo. The next round filters the same column again, and its check for
  // 17 rows would fail if the column were still out of sight.
  const struct {
    const char* what;
    std::function<void()> hide, show;
  } ways[] = {
      {"hidden", [&] { grid.setColumnVisible(colKind, false); }, [&] { grid.setColumnVisible(colKind, true); }},
      {"hidden by its settings", [&] { withKind([](GridColumn& c) { c.visible = false; }); },
       [&] { withKind([](GridColumn& c) { c.visible = true; }); }},
      {"no longer filterable", [&] { withKind([](GridColumn& c) { c.filterable = false; }); },
       [&] { withKind([](GridColumn& c) { c.filterable = true; }); }},
      {"the grid's filters off", [&] { withOptions(false); }, [&] { withOptions(true); }},
      {"dragged to no width", [&] { grid.view()->horizontalHeader()->resizeSection(colKind, 0); },
       [&] { grid.view()->horizontalHeader()->resizeSection(colKind, 90); }},
  };
  TempFolder folder;
  for (const auto& way : ways) {
    SCOPED_TRACE(way.what);
    grid.setColumnFilter(colKind, {"1.美元"});
    ASSERT_EQ(grid.rowCount(), 17);
    // Each round checks two things: hiding drops the filter already set, and the filter set below,
    // while the column is out of sight, does not take hold.
    way.hide();
    EXPECT_TRUE(grid.columnFilter(colKind).empty());
    EXPECT_EQ(grid.rowCount(), 50);
    EXPECT_EQ(grid.footerText(colAmount), "306.25");
    grid.setColumnFilter(colKind, {"1.美元"});
    EXPECT_EQ(grid.rowCount(), 50) << "a filter set on it is none";
    writeText(GridExportTable(grid), folder / "rows.txt");
    const std::string text = readBytes(folder / "rows.txt");
    // One line of titles, 50 rows and one footer line.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1 + 50 + 1) << "the exports hold every row";
    way.show();
    EXPECT_EQ(grid.rowCount(), 50) << "showing it again brings no filter back";
  }
}

// The caption's ink: the dark pixels inside the title's edges, cut to their bounds.
QImage captionInk(const QImage& title) {
  QRect bounds;
  for (int y = 2; y < title.height() - 2; ++y) {
    for (int x = 2; x < title.width() - 2; ++x) {
      const QColor c = title.pixelColor(x, y);
      // A pixel whose green or red differs from its blue by 40 or more counts as coloured and is
      // left out; of the rest, those with a grey value below 160 widen the bounds.
      const bool grey = std::abs(c.red() - c.blue()) < 40 && std::abs(c.green() - c.blue()) < 40;
      if (grey && qGray(c.rgb()) < 160) bounds |= QRect(x, y, 1, 1);
    }
  }
  // Cut to the ink, two captions compare equal even if they sit at different places in their
  // titles.
  return title.copy(bounds);
}

// A narrow title that filters keeps its whole caption: the funnel takes less
// room than the filter button, which shows only under the mouse.
TEST(ColumnFilter, ANarrowFilteringTitleKeepsItsCaption) {
  FilteredLedger f;
  DataGrid& grid = f.grid;
  const QFontMetrics metrics(CanvasFont{}.toQFont());
  // The caption, its padding and 12 pixels to spare.
  grid.setColumnWidth(colKind, metrics.horizontalAdvance(QStringLiteral("币种")) + 4 + 12);
  auto title = [&] {
    // The title is cut from the picture as the strip titleHeight high that lies right above the
    // first row's cell.
    const QRect cell = grid.cellRect(0, colKind);
    return render(grid).copy(cell.left(), cell.top() - grid.options().titleHeight, cell.width(),
                             grid.options().titleHeight);
  };
  const QImage plain = captionInk(title());
  ASSERT_FALSE(plain.isNull());
  grid.setColumnFilter(colKind, {"1.美元"});
  const QImage filtering = title();
  EXPECT_EQ(captionInk(filtering), plain) << "the caption whole, not cut to \"…\"";
  writeSnapshot(render(grid).copy(0, 0, grid.width(), 40), "grid_narrow_filtering_title");
}

// What the drop-down offers: the texts the column shows over the rows the
// other filters let through, numbers by value and blanks first.
TEST(ColumnFilter, DropDownOffersTheDistinctShownTexts) {
  FilteredLedger f;
  DataGrid& grid = f.grid;
  // These amounts are i = 1, 4 and 5 with kinds 1, 1 and 2, so the drop-down offers two kinds,
  // each once.
  grid.setColumnFilter(colAmount, {"0.25", "1.00", "1.25"});
  EXPECT_EQ(grid.model().filterChoices(colKind), (std::vector<std::string>{"1.美元", "2.港元"}));
  grid.setColumnFilter(colAmount, {});
  grid.setColumnFilter(colKind, {"1.美元"});
  // Kind 1 leaves i = 1, 4, 7, 10 ... 49, which are the amounts 0.25, 1.00, 1.75, 2.50 ... 12.25.
  // Sorted as text, "10.00" would stand at index 3.
  const std::vector<std::string> amounts = grid.model().filterChoices(colAmount);
  ASSERT_EQ(amounts.size(), 17u);
  EXPECT_EQ(amounts[2], "1.75");
  EXPECT_EQ(amounts[3], "2.50") << "by value, not as text";
  EXPECT_EQ(amounts.back(), "12.25");
  grid.clearColumnFilters();
  f.ds.first();
  f.ds.edit();
  f.ds.setText("Name", "");
  f.ds.post();
  EXPECT_EQ(grid.model().filterChoices(colName).front(), "");
}

TEST(ColumnFilter, TheTitleButtonOpensTheDropDownWhichFiltersAndClears) {
  FilteredLedger f;
  DataGrid& grid = f.grid;
  const QRect button = grid.filterButtonRect(colKind);
  ASSERT_FALSE(button.isEmpty());
  // The button's place with neither a filter nor the mouse on it: the later pictures of the same
  // spot are compared with this one.
  const QImage before = render(grid).copy(button);
  QWidget* titles = grid.childAt(button.center());
  ASSERT_NE(titles, nullptr);
  // The click goes to the child widget under the point, so the point is turned into that widget's
  // own coordinates.
  QTest::mouseClick(titles, Qt::LeftButton, {}, titles->mapFrom(&grid, button.center()));
  auto* dropDown = qobject_cast<FilterDropDown*>(QApplication::activePopupWidget());
  ASSERT_NE(dropDown, nullptr);
  EXPECT_TRUE(grid.sort().empty()) << "the button does not sort";
  QListWidget* list = dropDown->list();
  // The entry for all comes first and the three kinds follow in order, so item 2 is "1.美元".
  ASSERT_EQ(list->count(), 4);
  EXPECT_EQ(list->item(0)->text(), QString::fromUtf8(FilterDropDown::kAll));
  EXPECT_EQ(list->item(0)->checkState(), Qt::Checked);
  list->item(0)->setCheckState(Qt::Unchecked);
  EXPECT_EQ(list->item(2)->checkState(), Qt::Unchecked) << "(全部) clears every text";
  EXPECT_FALSE(dropDown->okButton()->isEnabled()) << "nothing chosen, nothing to filter by";
  list->item(2)->setCheckState(Qt::Checked);
  EXPECT_EQ(list->item(0)->checkState(), Qt::PartiallyChecked);
  QTest::mouseClick(dropDown->okButton(), Qt::LeftButton);
  EXPECT_EQ(grid.columnFilter(colKind), (std::vector<std::string>{"1.美元"}));
  EXPECT_EQ(grid.rowCount(), 17);
  EXPECT_NE(render(grid).copy(button), before) << "a filtering column's title shows it";
  writeSnapshot(render(grid), "grid_filtered");

  // Opened afresh, the drop-down has to take its ticks from the filter now in force: kind 1
  // ticked, kind 0 not.
  dropDown = grid.showFilterDropDown(colKind);
  ASSERT_NE(dropDown, nullptr);
  EXPECT_EQ(dropDown->list()->item(2)->checkState(), Qt::Checked);
  EXPECT_EQ(dropDown->list()->item(1)->checkState(), Qt::Unchecked);
  writeSnapshot(render(grid).copy(0, 0, grid.width(), 40), "grid_filter_title");
  // Ticking the first entry ticks the texts too, and OK then stores an empty filter rather than a
  // list of all three.
  dropDown->list()->item(0)->setCheckState(Qt::Checked);
  QTest::mouseClick(dropDown->okButton(), Qt::LeftButton);
  EXPECT_TRUE(grid.columnFilter(colKind).empty()) << "every text ticked is no filter";
  EXPECT_EQ(grid.rowCount(), 50);
  EXPECT_EQ(render(grid).copy(button), before) << "no button drawn while the title neither filters nor has the mouse";
  const QPoint over = titles->mapFrom(&grid, button.center());
  // The move is sent straight to the title widget, so the result does not hang on where the real
  // pointer is.
  QMouseEvent move(QEvent::MouseMove, over, titles->mapToGlobal(over), Qt::NoButton, Qt::NoButton, {});
  QApplication::sendEvent(titles, &move);
  EXPECT_NE(render(grid).copy(button), before) << "the button shows under the mouse";

  // The grid's switch outranks the column's flag: Kind is still filterable, yet it has no button
  // and opens no drop-down.
  GridOptions off = grid.options();
  off.columnFilter = false;
  grid.setOptions(off);
  EXPECT_TRUE(grid.filterButtonRect(colKind).isEmpty());
  EXPECT_EQ(grid.showFilterDropDown(colKind), nullptr);
}

TEST(ColumnFilter, ExportsWriteTheRowsShown) {
  FilteredLedger f;
  f.grid.setColumnFilter(colKind, {"0.人民币"});
  f.grid.setColumnVisible(colFlag, false);
  TempFolder folder;
  writeText(GridExportTable(f.grid), folder / "rows.txt");
  const std::string text = readBytes(folder / "rows.txt");
  // Kind 0 is i = 0, 3 ... 48, which makes 17 rows between the title line and the footer line.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1 + 17 + 1);
  // IDs 1 and 4 stand on neighbouring lines because the two rows between them are filtered out,
  // and the lines end after Kind because the flag column is hidden.
  EXPECT_NE(text.find("\n1\t客户0\t0.00\t0.人民币\n4\t客户3\t0.75\t0.人民币\n"), std::string::npos) << text.substr(0, 200);
  // The two tabs after the count enclose the empty footer cell of the name column.
  EXPECT_NE(text.find("\n17\t\t"), std::string::npos) << "the footer counts the rows shown";
}

// Only a web address opens: a cell from the server may name another scheme.
TEST(DataGrid, LinkColumnsOpenOnlyWebAddresses) {
  LedgerGrid f(5);
  DataGrid& grid = f.grid;
  GridColumn link = grid.column(colName);
  link.kind = ColumnKind::Hyperlink;
  grid.setColumn(colName, link);
  std::vector<std::string> opened;
  // Takes the place of the real opener while it is in scope and records each address it is given;
  // true reports it as opened.
  ScopedUrlOpener opener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  // One address for each of the five rows, in row order.
  const char* cells[] = {"https://bank.example/a", "file:///etc/passwd", "smb://host/share", "http://x.example/?q=1",
                         "javascript:alert(1)"};
  for (int row = 0; row < 5; ++row) {
    f.ds.setRecNo(row + 1);
    f.ds.edit();
    f.ds.setText("Name", cells[row]);
    f.ds.post();
  }
  for (int row = 0; row < 5; ++row) {
    // All five cells are clicked from the top down, so opened must hold the https and the http
    // address in that order and nothing from the other three.
    const QRect cell = grid.cellRect(row, colName);
    QWidget* target = grid.childAt(cell.center());
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&grid, cell.center()));
  }
  EXPECT_EQ(opened, (std::vector<std::string>{"https://bank.example/a", "http://x.example/?q=1"}));
}

}  // namespace
}  // namespace platform::testing
