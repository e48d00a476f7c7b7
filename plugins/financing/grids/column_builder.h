#pragma once
// One grid column from its dictionary record: caption, width, visibility,
// look, the cell kind by ColKind, the code list of DictCode, the display
// format and the footer.
#include <optional>
#include <string>

#include "platform/grid/grid_column.h"
#include "plugins/financing/core/dict_records.h"
#include "plugins/financing/grids/grid_styles.h"

namespace loanwell {

class TStringXML;

// Column tags the popup menu's column list leaves out.
inline constexpr int kSysHiddenTag = 96;    // hidden by SysVisible
inline constexpr int kCheckBoxTag = 97;     // ColKind 1
inline constexpr int kGlyphCheckTag = 98;   // ColKind 4

// What a column is built from besides its record.
struct TColumnSources {
  const TStringXML& strings;          // the DictCode lists, the resource keys
  TGridContentStyles& contentStyles;  // shared by columns of the same font and colour
  std::string resourceFolder;         // where ColKind 4 glyphs are
  TGridLog log;
};

// Raises ConvertError for a ColColor that is no colour.
platform::GridColumn BuildColumn(const TGridColumnItem& record, TColumnSources& sources);
// ColIndex 1 sorts ascending (false), 2 descending (true); anything else not at all.
std::optional<bool> SortDescending(int32_t colIndex);

}  // namespace loanwell
