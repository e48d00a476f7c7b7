#pragma once
// What the export writers and the printer read: the columns and every row of
// a grid as texts, and the numbers behind the numeric cells.
#include <optional>
#include <string>
#include <vector>

#include "platform/gui/control.h"

namespace platform {

class DataGrid;

struct ExportColumn {
  std::string caption;
  TAlignment alignment = TAlignment::taLeftJustify;
  int width = 64;  // pixels on screen
  // A FormatFloat pattern that a spreadsheet reads the same way, or empty.
  std::string numberFormat;
};

class ExportTable {
 public:
  virtual ~ExportTable() = default;
  virtual const std::vector<ExportColumn>& columns() const = 0;
  virtual int rowCount() const = 0;
  // The cell as the grid shows it.
  virtual std::string text(int row, int column) const = 0;
  // The value of a cell that holds a plain number (no code list, no check box).
  virtual std::optional<double> number(int row, int column) const = 0;
  virtual bool hasFooter() const = 0;
  virtual std::string footer(int column) const = 0;
};

// The grid's shown columns that show a field, in display order, over every
// row the grid has (not only those on screen), in the grid's order.
class GridExportTable final : public ExportTable {
 public:
  explicit GridExportTable(const DataGrid& grid);

  const std::vector<ExportColumn>& columns() const override { return columns_; }
  int rowCount() const override;
  std::string text(int row, int column) const override;
  std::optional<double> number(int row, int column) const override;
  bool hasFooter() const override;
  std::string footer(int column) const override;
  // The grid's number of an exported column.
  int gridColumn(int column) const { return sources_[static_cast<size_t>(column)]; }

 private:
  const DataGrid& grid_;
  std::vector<int> sources_;  // the grid's column number of each exported column
  std::vector<bool> numeric_;
  std::vector<ExportColumn> columns_;
};

}  // namespace platform
