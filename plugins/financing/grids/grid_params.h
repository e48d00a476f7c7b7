#pragma once
// The dictionary's settings of a grid: those all grids share (item
// "GridParams") and the grid's own (the item named after the grid id, else
// "DefaultPrivateParams"), and the grid options they make.
#include <cstdint>
#include <string>

#include "platform/core/colour.h"
#include "platform/grid/grid_options.h"

namespace loanwell {

class TStringXML;

struct TGridParams {
  int32_t LookAndFeelKind = 0;  // 0 flat, 1 standard (raised titles), 2 ultra flat, 3 office
  int32_t DataRowHeight = 23;
  int32_t HeaderHeight = 25;

  void Load(const TStringXML& strings);
};

// Only what the grid layer can show is read. Its grids have no nested levels
// (which the key field names DetailKeyFieldName and MasterKeyFieldName link,
// and FrameWidth and FrameColor frame), no filter box (FilterPosition,
// FilterVisible) and no navigator (NavigatorVisible, NavigatorOffset); a
// record is the dataset's row, which the grid follows itself (KeyFieldName);
// the quick customisation button would sit on the indicator, which the
// builder turns off (ColumnsQuickCustomization). HideFocusRect sets the same
// thing as HideFocusRectOnExit before it, so only the latter counts.
struct TGridPrivateParams {
  std::string Item;  // the dictionary item read
  bool ColumnFilterVisible = true;
  bool ColumnsAutoWidth = false;
  bool FooterVisible = false;
  platform::TColor GridLineColor = platform::clBlack;
  int32_t GridLines = 0;  // 0 both, 1 none, 2 vertical, 3 horizontal
  bool CellSelect = true;
  bool HideSelection = false;
  bool HideFocusRectOnExit = true;
  bool UnselectFocusedRecordOnExit = false;

  // Raises ConvertError for a GridLineColor that is no colour.
  void Load(const TStringXML& strings, const std::string& gridId);
};

// A colour setting of an item: a colour name or number; a missing or blank
// value is defaultName. Raises ConvertError for a text that is no colour.
platform::TColor ColourSetting(const TStringXML& strings, const std::string& item, const std::string& key,
                               const char* defaultName);

// The options both make: rows and titles, lines, selection and the focus
// rectangle, column filters, widths and the footer; the builder's own choices
// besides (no indicator, ellipses, read-only).
platform::GridOptions GridOptionsOf(const TGridParams& params, const TGridPrivateParams& privateParams);

}  // namespace loanwell
