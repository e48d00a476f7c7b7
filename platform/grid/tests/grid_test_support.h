#pragma once
// A ledger dataset and a grid over it, shared by the grid's widget tests.
#include <QApplication>
#include <memory>
#include <string>

#include "platform/data/data_set.h"
#include "platform/grid/data_grid.h"
#include "platform/gui/testing/widget_harness.h"

namespace platform::testing {

// Row i: ID i+1, Name "客户<i>", Amount i*0.25, Kind i mod 3, Flag "1" on every fifth row.
inline DataPacket ledgerPacket(int rows) {
  DataPacket packet;
  packet.fields = {{"ID", FieldType::Integer}, {"Name", FieldType::String, 40},
                   {"Amount", FieldType::Float}, {"Kind", FieldType::String, 1}, {"Flag", FieldType::String, 1}};
  packet.rows.reserve(static_cast<size_t>(rows));
  for (int i = 0; i < rows; ++i) {
    packet.rows.push_back({FieldValue{int64_t{i + 1}}, FieldValue{"客户" + std::to_string(i)}, FieldValue{i * 0.25},
                           FieldValue{std::to_string(i % 3)}, FieldValue{std::string(i % 5 == 0 ? "1" : "0")}});
  }
  return packet;
}

enum LedgerColumn { colId, colName, colAmount, colKind, colFlag };

inline GridColumn gridColumn(const char* field, const char* caption, int width,
                             TAlignment alignment = TAlignment::taLeftJustify) {
  GridColumn column;
  column.fieldName = field;
  column.caption = caption;
  column.width = width;
  column.alignment = alignment;
  return column;
}

inline std::vector<GridColumn> ledgerColumns() {
  std::vector<GridColumn> columns = {
      gridColumn("ID", "编号", 60, TAlignment::taRightJustify), gridColumn("Name", "名称", 120),
      gridColumn("Amount", "金额", 100, TAlignment::taRightJustify), gridColumn("Kind", "币种", 90),
      gridColumn("Flag", "选择", 40)};
  columns[colId].footer.kind = FooterKind::Count;
  columns[colId].footer.alignment = TAlignment::taCenter;
  columns[colAmount].displayFormat = "#,##0.00";
  columns[colAmount].footer.kind = FooterKind::Sum;
  columns[colAmount].footer.alignment = TAlignment::taRightJustify;
  columns[colKind].lookup = {{"0", "0.人民币"}, {"1", "1.美元"}, {"2", "2.港元"}};
  columns[colFlag].kind = ColumnKind::CheckBox;
  columns[colFlag].editable = true;
  return columns;
}

struct LedgerGrid : WithGuiApplication {
  explicit LedgerGrid(int rows = 50, GridOptions options = {}) {
    ds.setDataPacket(ledgerPacket(rows));
    options.footerVisible = true;
    grid.setOptions(options);
    grid.setColumns(ledgerColumns());
    grid.setDataSet(&ds);
    grid.resize(420, 300);
    grid.show();
    QApplication::processEvents();
  }

  DataSet ds;
  DataGrid grid;
};

// A point of the footer row under the given x, found from the bottom up
// (a horizontal scroll bar may lie below the footer).
inline QPoint footerPoint(const DataGrid& grid, int x) {
  for (int y = grid.height() - 1; y > 0; --y) {
    if (grid.hitTest(QPoint(x, y)).area == GridArea::Footer) return QPoint(x, y);
  }
  return QPoint(x, -1);
}

}  // namespace platform::testing
