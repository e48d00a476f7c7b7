#pragma once
// A table view that records what a grid builder does to it and keeps what it
// was given, standing in for the grid layer's data grid. The user's column
// layout (order, widths, visibility) can be set as if dragged and clicked.
#include <QMenu>
#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "plugins/financing/grids/grid_view.h"

namespace loanwell::testing {

class TRecordingView final : public IGridView {
 public:
  void SetDataSet(platform::DataSet* value) override {
    calls.push_back("SetDataSet");
    dataSet = value;
  }
  void BeginUpdate() override { calls.push_back("BeginUpdate"); }
  void EndUpdate() override { calls.push_back("EndUpdate"); }
  void SetOptions(const platform::GridOptions& value) override {
    calls.push_back("SetOptions");
    options = value;
  }
  const platform::GridOptions& Options() const override { return options; }
  void SetStyles(const platform::GridStyles& value) override {
    calls.push_back("SetStyles");
    styles = value;
  }
  void SetColumns(std::vector<platform::GridColumn> value) override {
    calls.push_back("SetColumns");
    columns = std::move(value);
    order.resize(columns.size());
    std::iota(order.begin(), order.end(), 0);
  }
  const std::vector<platform::GridColumn>& Columns() const override { return columns; }
  void SetSort(std::vector<platform::ColumnSort> value) override {
    calls.push_back("SetSort");
    sort = std::move(value);
  }
  std::vector<platform::ColumnLayout> Layout() const override {
    std::vector<platform::ColumnLayout> layout;
    for (int column : order) {
      const platform::GridColumn& c = columns[static_cast<size_t>(column)];
      layout.push_back({column, c.fieldName, c.caption, c.width, c.visible});
    }
    return layout;
  }
  void SetColumnVisible(int column, bool visible) override {
    calls.push_back("SetColumnVisible " + std::to_string(column) + (visible ? " on" : " off"));
    columns[static_cast<size_t>(column)].visible = visible;
  }
  void SetPopupMenu(QMenu* value) override {
    calls.push_back("SetPopupMenu");
    menu = value;
  }
  std::unique_ptr<platform::ExportTable> ExportRows() const override { return nullptr; }
  void PrintPreview(const std::string& title) override { calls.push_back("PrintPreview " + title); }

  // The user moves a column to a place of the display order.
  void Move(int column, int place) {
    order.erase(std::find(order.begin(), order.end(), column));
    order.insert(order.begin() + place, column);
  }

  std::vector<std::string> calls;
  platform::GridOptions options;
  platform::GridStyles styles;
  std::vector<platform::GridColumn> columns;
  std::vector<int> order;
  std::vector<platform::ColumnSort> sort;
  QMenu* menu = nullptr;
  platform::DataSet* dataSet = nullptr;
};

}  // namespace loanwell::testing
