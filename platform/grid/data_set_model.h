#pragma once
// The table model of a data grid: its columns over the visible rows of a
// dataset, optionally in an order of its own (title sorting) and without the
// rows its column filters leave out. It follows the dataset's changes and
// tells the grid where the dataset's cursor is.
#include <QAbstractTableModel>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/data_set.h"
#include "platform/grid/cell_text.h"
#include "platform/grid/grid_column.h"

namespace platform {

struct ColumnSort {
  int column = 0;
  bool descending = false;
  friend bool operator==(const ColumnSort&, const ColumnSort&) = default;
};

class DataSetModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit DataSetModel(QObject* parent = nullptr);
  ~DataSetModel() override;

  // nullptr shows no rows. The dataset must outlive the model or tell it that it goes.
  void setDataSet(DataSet* ds);
  DataSet* dataSet() const { return ds_; }

  void setColumns(std::vector<GridColumn> columns);
  const std::vector<GridColumn>& columns() const { return columns_; }
  const GridColumn& column(int column) const { return columns_.at(static_cast<size_t>(column)); }
  // Replaces one column's settings and repaints it.
  void setColumn(int column, GridColumn settings);
  // Width and visibility as the grid already shows them: nothing repaints.
  void noteColumnWidth(int column, int width) { columns_.at(static_cast<size_t>(column)).width = width; }
  void noteColumnVisible(int column, bool visible) { columns_.at(static_cast<size_t>(column)).visible = visible; }
  // The dataset field a column shows, -1 when it shows none.
  int fieldOf(int column) const;

  // Rows as the grid shows them and the dataset positions behind them.
  int positionOf(int row) const;
  int rowOf(int position) const;

  // The cell's stored value, nullptr when the column shows no field.
  const Cell* cell(int row, int column) const;
  std::string storedText(int row, int column) const;
  std::string text(int row, int column) const;
  CheckState checkState(int row, int column) const;
  // A number from 0 to 100 for a progress column.
  int progress(int row, int column) const;
  // Writes the toggled check value of the row's record and posts it. False
  // when the column cannot take it (no field, not a check box, not editable).
  bool toggleCheck(int row, int column);

  // Sorting: by these columns in turn; empty keeps the dataset's order.
  void setSort(std::vector<ColumnSort> levels);
  const std::vector<ColumnSort>& sort() const { return sort_; }

  // Column filters as spreadsheets have them: a row shows when every filtered
  // column shows one of the texts chosen for it. No texts: the column does not
  // filter. When the filters hide the dataset's current record, the cursor
  // moves to the first row shown (none shown: it stays where it is).
  void setColumnFilter(int column, std::vector<std::string> texts);
  const std::vector<std::string>& columnFilter(int column) const;
  bool filtered() const;
  void clearFilters();
  // What a column's filter offers: the distinct texts it shows over the rows
  // the other columns' filters let through, in the order a title click sorts.
  std::vector<std::string> filterChoices(int column) const;

  std::string footerText(int column) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 signals:
  // The dataset's current record now shows at row (-1: none).
  void cursorMoved(int row);
  // Totals may have changed.
  void footerChanged();
  // A column filter was set or cleared.
  void filterChanged();

 private:
  void follow(const DataSetChange& change);
  void rebuild();
  void resolveFields();
  // Sorts and filters the dataset's rows into the rows shown.
  void applyOrder();
  // Shows the rows the filters now let through.
  void refilter();
  // Tells where the cursor is, first moving it to the first row shown when
  // the filters hide its record (and the dataset is not in the middle of an edit).
  void placeCursor();
  // Whether the row at the dataset position passes every filter but the skipped column's.
  bool passesFilters(int position, int skippedColumn) const;
  const Cell* cellAt(int position, int column) const;
  std::string textAt(int position, int column) const;
  void invalidateFooter();

  DataSet* ds_ = nullptr;
  int subscription_ = 0;
  std::vector<GridColumn> columns_;
  std::vector<int> fields_;
  int records_ = 0;  // the dataset's visible rows
  int rows_ = 0;     // those shown
  std::vector<ColumnSort> sort_;
  std::vector<std::vector<std::string>> filters_;  // per column, sorted; empty: none
  std::vector<int> order_;    // shown row -> dataset position; empty: the same
  std::vector<int> inverse_;  // dataset position -> shown row, -1 when filtered out
  mutable std::vector<std::optional<std::string>> footers_;
};

}  // namespace platform
