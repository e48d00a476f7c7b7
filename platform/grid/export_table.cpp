#include "platform/grid/export_table.h"

#include <algorithm>

#include "platform/grid/data_grid.h"

namespace platform {
namespace {

// FormatFloat and spreadsheets read digits, points, separators and
// sections alike; anything else (literal text, quotes) stays with the text.
std::string spreadsheetFormat(const std::string& pattern) {
  const bool plain = std::all_of(pattern.begin(), pattern.end(), [](char c) {
    return c == '0' || c == '#' || c == '.' || c == ',' || c == ';' || c == '-' || c == ' ';
  });
  return plain ? pattern : std::string();
}

}  // namespace

GridExportTable::GridExportTable(const DataGrid& grid) : grid_(grid) {
  const DataSet* ds = grid.dataSet();
  for (const ColumnLayout& shown : grid.layout()) {
    const GridColumn& settings = grid.column(shown.column);
    const int field = grid.model().fieldOf(shown.column);
    if (!shown.visible || field < 0) continue;
    const FieldType type = ds->fieldDefs()[static_cast<size_t>(field)].type;
    const bool numeric = (type == FieldType::Integer || type == FieldType::Float) && settings.lookup.empty() &&
                         settings.kind != ColumnKind::CheckBox && settings.kind != ColumnKind::GlyphCheck;
    const std::string format = numeric ? spreadsheetFormat(settings.displayFormat) : std::string();
    sources_.push_back(shown.column);
    // A number whose display pattern a spreadsheet cannot read goes out as the text it shows.
    numeric_.push_back(numeric && (settings.displayFormat.empty() || !format.empty()));
    columns_.push_back({settings.caption, settings.alignment, shown.width, format});
  }
}

int GridExportTable::rowCount() const { return grid_.rowCount(); }

std::string GridExportTable::text(int row, int column) const {
  const int source = sources_[static_cast<size_t>(column)];
  const ColumnKind kind = grid_.column(source).kind;
  if (kind == ColumnKind::CheckBox || kind == ColumnKind::GlyphCheck) return grid_.storedText(row, source);
  return grid_.cellText(row, source);
}

std::optional<double> GridExportTable::number(int row, int column) const {
  if (!numeric_[static_cast<size_t>(column)]) return std::nullopt;
  const int source = sources_[static_cast<size_t>(column)];
  const Cell* value = grid_.model().cell(row, source);
  if (!value || !*value) return std::nullopt;
  const int field = grid_.model().fieldOf(source);
  return cellNumber(*value, grid_.dataSet()->fieldDefs()[static_cast<size_t>(field)].type);
}

bool GridExportTable::hasFooter() const { return grid_.options().footerVisible; }

std::string GridExportTable::footer(int column) const { return grid_.footerText(sources_[static_cast<size_t>(column)]); }

}  // namespace platform
