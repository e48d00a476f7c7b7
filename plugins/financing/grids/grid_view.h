#pragma once
// The table view a grid builder configures: what it sets on a grid and reads
// back from it. The data grid of the grid layer is the one in use
// (TDataGridView); tests put a recording stand-in in its place.
#include <memory>
#include <string>
#include <vector>

#include "platform/grid/data_grid.h"
#include "platform/grid/export_table.h"

class QMenu;

namespace loanwell {

class IGridView {
 public:
  virtual ~IGridView() = default;

  // The rows the grid shows; the dataset must outlive the view or be replaced first.
  virtual void SetDataSet(platform::DataSet* data) = 0;
  // Nothing repaints between these.
  virtual void BeginUpdate() = 0;
  virtual void EndUpdate() = 0;
  virtual void SetOptions(const platform::GridOptions& options) = 0;
  virtual const platform::GridOptions& Options() const = 0;
  virtual void SetStyles(const platform::GridStyles& styles) = 0;
  // Replaces every column.
  virtual void SetColumns(std::vector<platform::GridColumn> columns) = 0;
  virtual const std::vector<platform::GridColumn>& Columns() const = 0;
  virtual void SetSort(std::vector<platform::ColumnSort> levels) = 0;
  // Every column in display order, as the user left it.
  virtual std::vector<platform::ColumnLayout> Layout() const = 0;
  virtual void SetColumnVisible(int column, bool visible) = 0;
  virtual void SetPopupMenu(QMenu* menu) = 0;
  // Every row of the grid as the exports write it.
  virtual std::unique_ptr<platform::ExportTable> ExportRows() const = 0;
  // The printout of the rows in the print preview, titled.
  virtual void PrintPreview(const std::string& title) = 0;
};

// The grid layer's data grid as the view.
class TDataGridView final : public IGridView {
 public:
  explicit TDataGridView(platform::DataGrid& grid) : grid_(grid) {}

  void SetDataSet(platform::DataSet* data) override { grid_.setDataSet(data); }
  void BeginUpdate() override { grid_.beginUpdate(); }
  void EndUpdate() override { grid_.endUpdate(); }
  void SetOptions(const platform::GridOptions& options) override { grid_.setOptions(options); }
  const platform::GridOptions& Options() const override { return grid_.options(); }
  void SetStyles(const platform::GridStyles& styles) override { grid_.setStyles(styles); }
  void SetColumns(std::vector<platform::GridColumn> columns) override { grid_.setColumns(std::move(columns)); }
  const std::vector<platform::GridColumn>& Columns() const override { return grid_.columns(); }
  void SetSort(std::vector<platform::ColumnSort> levels) override { grid_.setSort(std::move(levels)); }
  std::vector<platform::ColumnLayout> Layout() const override { return grid_.layout(); }
  void SetColumnVisible(int column, bool visible) override { grid_.setColumnVisible(column, visible); }
  void SetPopupMenu(QMenu* menu) override { grid_.setPopupMenu(menu); }
  std::unique_ptr<platform::ExportTable> ExportRows() const override;
  void PrintPreview(const std::string& title) override;

 private:
  platform::DataGrid& grid_;
};

}  // namespace loanwell
