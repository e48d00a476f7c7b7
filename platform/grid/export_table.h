#pragma once
// What the export writers and the printer read: the columns and every row of
// a grid as texts, and the numbers and dates behind the cells that hold them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/control.h"

namespace platform {

class DataGrid;

struct ExportColumn {
  std::string caption;
  TAlignment alignment = TAlignment::taLeftJustify;
  int width = 64;  // pixels on screen
};

// A number or date a spreadsheet holds as a value: a date counts days since
// 1899-12-30, as a spreadsheet's serial does from 1900-03-01 on.
struct ExportNumber {
  double value = 0;
  std::string_view format;  // the spreadsheet's number format; empty: its general one
};

class ExportTable {
 public:
  virtual ~ExportTable() = default;
  virtual const std::vector<ExportColumn>& columns() const = 0;
  virtual int rowCount() const = 0;
  // The cell as the grid shows it.
  virtual std::string text(int row, int column) const = 0;
  // The value of a cell that holds a plain number (no code list, no check box)
  // a spreadsheet holds exactly, or a date it can show.
  virtual std::optional<ExportNumber> number(int row, int column) const = 0;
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
  std::optional<ExportNumber> number(int row, int column) const override;
  bool hasFooter() const override;
  std::string footer(int column) const override;
  // The grid's number of an exported column.
  int gridColumn(int column) const { return sources_[static_cast<size_t>(column)].column; }

 private:
  const DataGrid& grid_;
  enum class Values { Text, Numbers, Dates };
  struct Source {
    int column = 0;  // the grid's number of the exported column
    Values values = Values::Text;
    std::string format;  // the spreadsheet's format of its numbers or dates
  };
  std::vector<Source> sources_;
  std::vector<ExportColumn> columns_;
};

}  // namespace platform
