/*
 * Splits the field list into columns and finds a column's field by index.
 */
#include "controls/lookup_combo/lookup_properties.h"

#include "platform/core/trim.h"

void TLookupComboProperties::SetListFieldNames(const std::string& names) {
  listFieldNames_ = names;
  // Captions, widths and image flags go with the old columns, so set them afterwards.
  ListColumns.clear();
  size_t start = 0;
  while (start <= names.size()) {
    // Capping npos at the size keeps end + 1 from wrapping to 0, which would restart the loop.
    const size_t end = std::min(names.find(';', start), names.size());
    const std::string name = platform::Trim(std::string_view(names).substr(start, end - start));
    if (!name.empty()) ListColumns.push_back(TLookupListColumn{name, {}, std::nullopt, 0, false});
    start = end + 1;
  }
}

std::string TLookupComboProperties::ListFieldName(int column) const {
  if (column < 0 || column >= static_cast<int>(ListColumns.size())) return {};
  return ListColumns[static_cast<size_t>(column)].fieldName;
}
