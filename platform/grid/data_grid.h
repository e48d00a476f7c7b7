#pragma once
// The data grid every result list of the system is shown in: columns over a
// dataset, with titles that sort, a footer row of totals kept under its
// columns, check-box, edit-button, link, progress and glyph cells, code lists,
// frozen columns, a cell-drawing hook and the events the windows react to.
// The rows are those the dataset shows (its filter and index) that the column
// filters let through, in the order of the title sorting when there is one;
// the grid's current row follows the dataset's cursor and moves it.
#include <QFrame>
#include <QMenu>
#include <QPointer>
#include <string>
#include <vector>

#include "platform/data/data_set.h"
#include "platform/grid/cell_paint.h"
#include "platform/grid/data_set_model.h"
#include "platform/grid/grid_column.h"
#include "platform/grid/grid_hit.h"
#include "platform/grid/grid_options.h"

class QKeyEvent;

class QScrollBar;
class QTableView;

namespace platform {

class FilterDropDown;
class GridDelegate;
class GridFooter;
class GridHeader;
class GridView;

// One column as the user left it.
struct ColumnLayout {
  int column = 0;  // its number in the grid's list
  std::string fieldName;
  std::string caption;
  int width = 0;
  bool visible = true;
  friend bool operator==(const ColumnLayout&, const ColumnLayout&) = default;
};

class DataGrid : public QFrame {
  Q_OBJECT
 public:
  explicit DataGrid(QWidget* parent = nullptr);
  ~DataGrid() override;

  // The dataset must outlive the grid or be destroyed first (the grid then shows nothing).
  void setDataSet(DataSet* ds);
  DataSet* dataSet() const;

  // Columns are numbered by their place in this list; the user may show them
  // in another order.
  void setColumns(std::vector<GridColumn> columns);
  const std::vector<GridColumn>& columns() const;
  int columnCount() const;
  const GridColumn& column(int column) const;
  void setColumn(int column, GridColumn settings);
  void setColumnVisible(int column, bool visible);
  void setColumnWidth(int column, int width);
  // Puts the column at a place of the display order (0 is the leftmost).
  void moveColumn(int column, int place);
  // The first column showing the field (name compared ignoring case), -1 when none.
  int columnOfField(std::string_view fieldName) const;
  // Every column in display order, as it is now.
  std::vector<ColumnLayout> layout() const;

  void setOptions(const GridOptions& options);
  const GridOptions& options() const { return options_; }
  void setStyles(const GridStyles& styles);
  const GridStyles& styles() const { return styles_; }
  // The first columns of the display order stay while the rest scrolls.
  void setFrozenColumns(int count);
  int frozenColumns() const { return frozen_; }

  void setSort(std::vector<ColumnSort> levels);
  const std::vector<ColumnSort>& sort() const;

  // Column filters (DataSetModel says how rows pass them); the footer, the
  // exports and the prints follow the rows they let through. A column filters
  // only while the trader can see it does: its title shows with its filter
  // button. Hiding the column (or its button) clears its filter, and a filter
  // set on such a column is none.
  void setColumnFilter(int column, std::vector<std::string> texts);
  const std::vector<std::string>& columnFilter(int column) const;
  void clearColumnFilters();
  // Whether the column's title has a filter button, and where it lies (grid coordinates).
  bool hasFilterButton(int column) const;
  QRect filterButtonRect(int column) const;
  // Opens the column's filter drop-down below its title (as a click on the button does).
  FilterDropDown* showFilterDropDown(int column);

  // Shown on a right click, after contextMenuRequested.
  void setPopupMenu(QMenu* menu) { popupMenu_ = menu; }
  QMenu* popupMenu() const { return popupMenu_; }

  // Runs before each cell is drawn (it may change colours, font, or draw the
  // cell itself), and after it was drawn.
  void setCellPaintHook(CellPaintHook hook);
  void setCellPaintedHook(CellPaintHook hook);

  int rowCount() const;
  int currentRow() const;
  int currentColumn() const;
  // Moves the current row (and the dataset's cursor) and shows it.
  void setCurrentRow(int row);
  // The text a cell shows, and the value behind it.
  std::string cellText(int row, int column) const;
  std::string storedText(int row, int column) const;
  std::string footerText(int column) const;
  // Writes the toggled value of a check-box cell through to the dataset.
  bool toggleCheck(int row, int column);

  // A point in the grid's own coordinates.
  GridHit hitTest(QPoint point) const;
  // Where a data cell shows, in the grid's own coordinates; empty when it does not.
  QRect cellRect(int row, int column) const;

  // Nothing repaints or lays out between these; calls nest.
  void beginUpdate();
  void endUpdate();

  const DataSetModel& model() const { return *model_; }
  // The table view the data shows in, for what this class does not wrap.
  QTableView* view() const;

 signals:
  void currentRowChanged(int row);
  void cellClicked(int row, int column);
  void cellDoubleClicked(int row, int column);
  // After the grid handled a press (so the current row is the one under the mouse).
  void mousePressed(const platform::GridHit& hit, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
  // The event arrives ignored; a receiver that accepts it keeps it from the grid.
  void keyPressed(QKeyEvent* event);
  void contextMenuRequested(const platform::GridHit& hit, QPoint globalPos);
  void titleClicked(int column);
  void columnResized(int column, int width);
  void columnMoved(int column, int place);
  void columnFilterChanged();
  void editButtonClicked(int row, int column);
  // Without a receiver the link opens in the desktop's browser.
  void linkClicked(int row, int column, const QString& url);
  void focusEntered();
  void focusLeft();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  friend class GridDelegate;
  friend class GridFooter;
  friend class GridHeader;
  friend class GridView;

  bool hasFocusInside() const;
  // Whether the column's title shows, with its filter button.
  bool showsFilter(int column) const;
  // Clears the filters of the columns that no longer show them.
  void dropUnseenFilters();
  // Columns in viewport coordinates: frozen ones at their fixed place, the
  // others as scrolled. -1 for a hidden column or outside every column.
  bool isFrozen(int column) const;
  int frozenWidth() const;
  int columnX(int column) const;
  int columnAtViewportX(int x) const;
  // Where the viewport's left edge lies in the grid.
  int viewportLeft() const;
  void applyOptions();
  void applyColumns();
  void layoutParts();
  void syncFrozen();
  // Lays the frozen overlay over the left of the viewport.
  void placeFrozen();
  void currentRowMoved(int row);
  void fitColumns();
  void followCursor(int row);
  void handlePress(QMouseEvent* event, const GridHit& hit);
  void showContextMenu(QPoint globalPos);
  void titleClick(int column, Qt::KeyboardModifiers modifiers);
  void noteSectionResized(int column, int width);
  void repaintAll();

  DataSetModel* model_;
  GridView* view_;
  GridHeader* header_;
  GridHeader* indicator_;
  GridDelegate* delegate_;
  GridView* frozenView_;
  GridFooter* footer_;
  QScrollBar* hbar_;
  GridOptions options_;
  GridStyles styles_;
  CellPaintHook paintHook_, paintedHook_;
  QPointer<QMenu> popupMenu_;
  int frozen_ = 0;
  int updateDepth_ = 0;
  bool syncing_ = false;  // moving the current row to follow the dataset
  int reportedRow_ = -1;  // the row currentRowChanged last told of
  bool focusInside_ = false;
  bool fitting_ = false;  // sizing columns to the width
  bool internalResize_ = false;
};

}  // namespace platform
