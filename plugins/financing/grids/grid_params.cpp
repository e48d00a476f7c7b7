/*
 * Turns dictionary settings into the options a grid is shown with. The Load methods copy values,
 * with a fallback for each key, into plain structs, and GridOptionsOf combines both structs
 * without reading the dictionary again. Load has to run first, or the options come from the
 * structs' initial values.
 */
#include "plugins/financing/grids/grid_params.h"

#include "platform/core/trim.h"
#include "plugins/financing/core/dict_xml.h"

namespace loanwell {

platform::TColor ColourSetting(const TStringXML& strings, const std::string& item, const std::string& key,
                               const char* defaultName) {
  // GetString supplies the default for a missing key, the empty test for a value of blanks only.
  const std::string text = platform::Trim(strings.GetString(item, key, defaultName));
  return platform::StringToColor(text.empty() ? defaultName : text);
}

void TGridParams::Load(const TStringXML& strings) {
  constexpr const char* kItem = "GridParams";
  LookAndFeelKind = strings.GetInt(kItem, "LookAndFeelKind", 0);
  DataRowHeight = strings.GetInt(kItem, "DataRowHeight", 23);
  HeaderHeight = strings.GetInt(kItem, "HeaderHeight", 25);
}

void TGridPrivateParams::Load(const TStringXML& strings, const std::string& gridId) {
  // The choice is of a whole item: a key missing from the grid's own item takes the literal
  // default below, not the value in "DefaultPrivateParams".
  Item = strings.HasItem(gridId) ? gridId : "DefaultPrivateParams";
  ColumnFilterVisible = strings.GetBool(Item, "ColumnFilterVisible", true);
  ColumnsAutoWidth = strings.GetBool(Item, "ColumnsAutoWidth", false);
  FooterVisible = strings.GetBool(Item, "FooterVisible", false);
  // A ConvertError here leaves the fields above loaded and those below at their former values.
  GridLineColor = ColourSetting(strings, Item, "GridLineColor", "clBlack");
  GridLines = strings.GetInt(Item, "GridLines", 0);
  CellSelect = strings.GetBool(Item, "CellSelect", true);
  HideSelection = strings.GetBool(Item, "HideSelection", false);
  HideFocusRectOnExit = strings.GetBool(Item, "HideFocusRectOnExit", true);
  UnselectFocusedRecordOnExit = strings.GetBool(Item, "UnselectFocusedRecordOnExit", false);
}

platform::GridOptions GridOptionsOf(const TGridParams& params, const TGridPrivateParams& privateParams) {
  platform::GridOptions options;
  options.titles3D = params.LookAndFeelKind == 1;
  options.rowHeight = params.DataRowHeight;
  options.titleHeight = params.HeaderHeight;
  options.selection = privateParams.CellSelect ? platform::SelectionMode::Cell : platform::SelectionMode::Row;
  options.hideSelectionWhenInactive = privateParams.HideSelection || privateParams.UnselectFocusedRecordOnExit;
  options.focusRect = !privateParams.HideFocusRectOnExit;
  options.columnFilter = privateParams.ColumnFilterVisible;
  options.autoWidth = privateParams.ColumnsAutoWidth;
  options.footerVisible = privateParams.FooterVisible;
  options.endEllipsis = true;
  options.indicator = false;
  options.dataLineColor = privateParams.GridLineColor;
  // With GridLines 2 this test fails and the next one passes, so only vertical lines show; 1, or a
  // value outside 0 to 3, shows neither.
  options.horizontalLines = privateParams.GridLines == 0 || privateParams.GridLines == 3;
  options.verticalLines = privateParams.GridLines == 0 || privateParams.GridLines == 2;
  return options;
}

}  // namespace loanwell
