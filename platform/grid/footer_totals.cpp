/*
 * Works out a column's footer text. footerText picks by footer kind; Sum and Average share
 * totalOf, which adds up the numeric cells of either the given rows or the whole dataset, and
 * formatted turns the result into text.
 */
#include "platform/grid/footer_totals.h"

#include "platform/core/format_float.h"
#include "platform/core/text_to_number.h"

namespace platform {
namespace {

struct Total {
  double sum = 0;
  int count = 0;
};

// Nulls and text that does not parse add to neither sum nor count: "12", "abc", null and "8" give
// sum 20 and count 2, so an average of 10. Without a field or an active dataset both stay 0.
Total totalOf(const DataSet& ds, int field, const std::vector<int>* rows) {
  Total total;
  if (field < 0 || !ds.active()) return total;
  const FieldType type = ds.fieldDefs()[static_cast<size_t>(field)].type;
  const bool text = isTextType(type);
  auto add = [&](const Cell& cell) {
    if (!cell) return;
    if (text) {
      // Numbers kept in text fields are summed too, each parsed on its own.
      const auto number = TryStrToFloat(std::get<std::string>(*cell));
      if (!number) return;
      total.sum += *number;
    } else {
      total.sum += cellNumber(cell, type);
    }
    ++total.count;
  };
  if (rows) {
    for (const int position : *rows) add(ds.cellAt(position, field));
  } else {
    ds.forEachCell(field, add);
  }
  return total;
}

std::string formatted(const GridColumn& column, double value) {
  const std::string& pattern = column.footer.format.empty() ? column.displayFormat : column.footer.format;
  return FormatFloat(pattern, value);
}

}  // namespace

std::string footerText(const DataSet& ds, const GridColumn& column, int field, const std::vector<int>* rows) {
  switch (column.footer.kind) {
    case FooterKind::None:
      return {};
    case FooterKind::Text:
      return column.footer.text;
    case FooterKind::Count: {
      // Rows are counted, not values, so a row whose cell is null counts as well.
      const int count = !ds.active() ? 0 : rows ? static_cast<int>(rows->size()) : ds.recordCount();
      // The column's display format is not used here, since it describes the values and not a
      // number of rows.
      return column.footer.format.empty() ? std::to_string(count) : FormatFloat(column.footer.format, count);
    }
    case FooterKind::Sum:
      return formatted(column, totalOf(ds, field, rows).sum);
    case FooterKind::Average: {
      const Total total = totalOf(ds, field, rows);
      // The test avoids dividing by zero; Sum has no such case and shows a formatted 0.
      return total.count == 0 ? std::string() : formatted(column, total.sum / total.count);
    }
  }
  return {};
}

}  // namespace platform
