/*
 * Turns a stored cell value into display text and into a check box state, and picks the value to
 * write back when the box is clicked.
 */
#include "platform/grid/cell_text.h"

#include "platform/core/format_date_time.h"
#include "platform/core/format_float.h"

namespace platform {

std::string columnText(const GridColumn& column, const Cell& cell, FieldType type) {
  if (!column.lookup.empty()) {
    const std::string stored = cellText(cell, type);
    // The first entry wins if a code is listed twice; a code that is not listed goes on to the
    // display format below.
    for (const auto& [code, shown] : column.lookup) {
      if (code == stored) return shown;
    }
  }
  if (cell && !column.displayFormat.empty()) {
    switch (type) {
      case FieldType::Integer:
      case FieldType::Float:
        return FormatFloat(column.displayFormat, cellNumber(cell, type));
      case FieldType::Date:
        return FormatDateTime(column.displayFormat, cellNumber(cell, type));
      case FieldType::String:
      case FieldType::Blob:
        break;
    }
  }
  return cellText(cell, type);
}

CheckState checkStateOf(const CheckValues& values, const std::string& stored) {
  if (stored == values.checked) return CheckState::Checked;
  // When no greyed value is set, an empty stored value must not match it and show as greyed.
  if (!values.greyed.empty() && stored == values.greyed) return CheckState::Greyed;
  return CheckState::Unchecked;
}

const std::string& toggledValue(const CheckValues& values, CheckState current) {
  return current == CheckState::Checked ? values.unchecked : values.checked;
}

}  // namespace platform
