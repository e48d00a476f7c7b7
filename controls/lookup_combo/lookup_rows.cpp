/*
 * Compares the text cells show, from the top row down, and reads that text through one
 * bounds-checked function.
 */
#include "controls/lookup_combo/lookup_rows.h"

#include "platform/core/gbk.h"

int FindLookupRow(const platform::DataSet& list, std::string_view field, std::string_view text, bool prefix) {
  if (!list.active()) return -1;
  const int column = list.fieldIndex(field);
  if (column < 0) return -1;
  for (int row = 0; row < list.recordCount(); ++row) {
    const std::string shown = LookupRowText(list, row, field);
    // With prefix set only the first text.size() bytes count, so "10510" finds "105100000025";
    // without it the whole text must match, case included.
    if (prefix ? platform::sameTextAscii(std::string_view(shown).substr(0, text.size()), text) : shown == text) return row;
  }
  return -1;
}

std::string LookupRowText(const platform::DataSet& list, int row, std::string_view field) {
  const int column = list.fieldIndex(field);
  if (!list.active() || column < 0 || row < 0 || row >= list.recordCount()) return {};
  return platform::cellText(list.cellAt(row, column), list.fieldDefs()[static_cast<size_t>(column)].type);
}
