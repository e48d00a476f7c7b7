/*
 * Presents a grid as a table for export. The constructor fixes which columns go out and whether
 * each one holds numbers, dates or only text; rows, cell values and footers are read from the grid
 * at each call. The grid must therefore outlive the table, and its columns must keep their numbers
 * meanwhile. A cell for which number() gives nothing still has its text().
 */
#include "platform/grid/export_table.h"

#include <cmath>

#include "platform/grid/data_grid.h"
#include "platform/grid/spreadsheet_formats.h"

namespace platform {
namespace {

// A spreadsheet holds 15 significant digits; a longer integer goes out as its text.
constexpr double kExactDigitsLimit = 1e15;
// A spreadsheet's day 61 is 1900-03-01; before it its serials are off by one.
constexpr double kFirstSpreadsheetDay = 61;
constexpr std::string_view kDateFormat = "yyyy-mm-dd";
constexpr std::string_view kDateTimeFormat = "yyyy-mm-dd hh:mm:ss";

}  // namespace

// sources_ and columns_ grow together, so one index serves both: an exported column's place in
// columns() also finds its source in the grid.
GridExportTable::GridExportTable(const DataGrid& grid) : grid_(grid) {
  const DataSet* ds = grid.dataSet();
  for (const ColumnLayout& shown : grid.layout()) {
    const GridColumn& settings = grid.column(shown.column);
    const int field = grid.model().fieldOf(shown.column);
    // This test also guards the lookup below, which would index the field definitions with -1 for
    // a spacer column.
    if (!shown.visible || field < 0) continue;
    const FieldType type = ds->fieldDefs()[static_cast<size_t>(field)].type;
    // A code list or check box column stays Text even over a numeric field, because its stored
    // number is not what the user reads.
    const bool plain = settings.lookup.empty() && settings.kind != ColumnKind::CheckBox &&
                       settings.kind != ColumnKind::GlyphCheck;
    Source source{shown.column};
    if (plain && (type == FieldType::Integer || type == FieldType::Float)) {
      source.values = Values::Numbers;
      source.format = spreadsheetNumberFormat(settings.displayFormat);
    } else if (plain && type == FieldType::Date) {
      source.values = Values::Dates;
      // An empty format is kept as a mark: number() then picks the pattern for each cell.
      source.format = settings.displayFormat.empty() ? std::string() : spreadsheetDateFormat(settings.displayFormat);
    }
    sources_.push_back(std::move(source));
    columns_.push_back({settings.caption, settings.alignment, shown.width});
  }
}

int GridExportTable::rowCount() const { return grid_.rowCount(); }

std::string GridExportTable::text(int row, int column) const {
  const int source = gridColumn(column);
  const ColumnKind kind = grid_.column(source).kind;
  // Check boxes go out as their stored value instead of the grid's cell text.
  if (kind == ColumnKind::CheckBox || kind == ColumnKind::GlyphCheck) return grid_.storedText(row, source);
  return grid_.cellText(row, source);
}

// The format returned is a view into sources_ or a constant, so it is valid only while this table
// lives.
std::optional<ExportNumber> GridExportTable::number(int row, int column) const {
  const Source& source = sources_[static_cast<size_t>(column)];
  if (source.values == Values::Text) return std::nullopt;
  const Cell* value = grid_.model().cell(row, source.column);
  // Two cases end here: the model has no cell at that place, or the cell is null.
  if (!value || !*value) return std::nullopt;
  const int field = grid_.model().fieldOf(source.column);
  const double number = cellNumber(*value, grid_.dataSet()->fieldDefs()[static_cast<size_t>(field)].type);
  if (source.values == Values::Numbers) {
    // For example 999999999999999 stays a number, while 1000000000000000 goes out as text.
    // Floating-point values are not held to this limit.
    if (std::holds_alternative<int64_t>(**value) && std::fabs(number) >= kExactDigitsLimit) return std::nullopt;
    return ExportNumber{number, source.format};
  }
  if (number < kFirstSpreadsheetDay) return std::nullopt;
  if (!source.format.empty()) return ExportNumber{number, source.format};
  // As the grid shows a date without a pattern: the time only when there is one.
  const bool wholeDay = std::lround((number - std::floor(number)) * 86400.0) % 86400 == 0;
  return ExportNumber{number, wholeDay ? kDateFormat : kDateTimeFormat};
}

bool GridExportTable::hasFooter() const { return grid_.options().footerVisible; }

std::string GridExportTable::footer(int column) const { return grid_.footerText(gridColumn(column)); }

}  // namespace platform
