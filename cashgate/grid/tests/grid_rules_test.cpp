// The formatter's rules as tables: what each layout item means, the order
// the fields follow, the export names, the spacer widths and the cell colours.
#include <gtest/gtest.h>

#include "cashgate/grid/cell_colours.h"
#include "cashgate/grid/export_file_name.h"
#include "cashgate/grid/grid_layout.h"
#include "cashgate/grid/spacer_width.h"
#include "cashgate/grid/tests/grid_folder.h"
#include "platform/core/text_to_number.h"

namespace cashgate {
namespace {

using platform::FooterKind;
using platform::TAlignment;

TEST(GridLayout, DecodesEachItem) {
  // Letter case matters: "C" is a plain left-aligned column, while "c" is a display format and
  // right-aligned. Likewise "0" sets no format, but "0.00" is passed on as one.
  struct AlignCase {
    const char* item;
    TAlignment alignment;
    bool checkBox;
    const char* format;
  } aligns[] = {
      {"C", TAlignment::taLeftJustify, false, ""},    {"D", TAlignment::taCenter, false, ""},
      {"E", TAlignment::taLeftJustify, true, ""},     {"0", TAlignment::taLeftJustify, false, ""},
      {"0.00", TAlignment::taRightJustify, false, "0.00"}, {"c", TAlignment::taRightJustify, false, "c"},
  };
  for (const auto& c : aligns) {
    const AlignItem item = decodeAlign(c.item);
    EXPECT_EQ(item.alignment, c.alignment) << c.item;
    EXPECT_EQ(item.checkBox, c.checkBox) << c.item;
    EXPECT_EQ(item.displayFormat, c.format) << c.item;
  }

  // The example of three columns 1, 0 and -1 with the default hiding tag.
  EXPECT_TRUE(decodeVisible("1", -1));
  // With the hiding tag -1, both "0" and the tag itself hide a column. With tag 5 the item "-1" no
  // longer matches, so that column shows.
  EXPECT_FALSE(decodeVisible("0", -1));
  EXPECT_FALSE(decodeVisible("-1", -1));
  EXPECT_TRUE(decodeVisible("-1", 5));

  // The layout variant decides what "99" means: a text footer by number, no footer by key. "5"
  // gives no footer and left alignment instead of throwing.
  struct FooterCase {
    const char* item;
    LayoutVariant variant;
    FooterKind kind;
    TAlignment alignment;
  } footers[] = {
      {"0", LayoutVariant::ByNumber, FooterKind::None, TAlignment::taLeftJustify},
      {"1", LayoutVariant::ByNumber, FooterKind::Text, TAlignment::taCenter},
      {"99", LayoutVariant::ByNumber, FooterKind::Text, TAlignment::taCenter},
      {"99", LayoutVariant::ByKey, FooterKind::None, TAlignment::taLeftJustify},
      {"2", LayoutVariant::ByKey, FooterKind::Count, TAlignment::taCenter},
      {"3", LayoutVariant::ByNumber, FooterKind::Sum, TAlignment::taRightJustify},
      {"4", LayoutVariant::ByKey, FooterKind::Average, TAlignment::taRightJustify},
      {"5", LayoutVariant::ByNumber, FooterKind::None, TAlignment::taLeftJustify},
  };
  for (const auto& c : footers) {
    const platform::ColumnFooter footer = decodeFooter(c.item, c.variant, "合计");
    EXPECT_EQ(footer.kind, c.kind) << c.item;
    EXPECT_EQ(footer.alignment, c.alignment) << c.item;
    // The caption goes in with every row but must come back only for the Text kind; the other
    // kinds keep an empty text.
    EXPECT_EQ(footer.text, c.kind == FooterKind::Text ? "合计" : "") << c.item;
  }

  // A digit picks a font style and leaves the colour unset, while a colour item also turns bold
  // on. Blue sits in the high byte and red in the low one, so $00FF0000 is clBlue and 0x0000FF is
  // clRed.
  struct StyleCase {
    const char* item;
    platform::FontStyles style;
    std::optional<platform::TColor> color;
  } styles[] = {
      {"0", 0, std::nullopt},
      {"1", platform::fsBold, std::nullopt},
      {"2", platform::fsItalic, std::nullopt},
      {"3", platform::fsUnderline, std::nullopt},
      {"clRed", platform::fsBold, platform::clRed},
      {"$00FF0000", platform::fsBold, platform::clBlue},
  };
  for (const auto& c : styles) {
    const StyleItem item = decodeStyle(c.item);
    EXPECT_EQ(item.style, c.style) << c.item;
    EXPECT_EQ(item.color, c.color) << c.item;
  }
  EXPECT_THROW(decodeStyle("blue-ish"), platform::ConvertError);
  EXPECT_EQ(decodeColour("0x0000FF"), platform::clRed);
  EXPECT_THROW(decodeColour(""), platform::ConvertError);

  EXPECT_EQ(decodeDataType("3"), platform::FieldType::Date);
  // A type number without a field type yields nullopt, whereas a bad colour throws.
  EXPECT_EQ(decodeDataType("4"), std::nullopt);
}

TEST(GridLayout, FieldsFollowTheTagsSortedAsText) {
  // Tags are padded to two digits before the text sort, so "3" becomes "03" and precedes "10".
  // Three digits stay as they are, and "100" sorts ahead of "99" because '1' is less than '9'.
  EXPECT_EQ(fieldOrder({"3", "1", "10"}), (std::vector<std::string>{"01", "03", "10"}));
  EXPECT_EQ(fieldOrder({"99", "100", "7"}), (std::vector<std::string>{"07", "100", "99"}));
}

TEST(GridLayout, ListsNeedNineEntries) {
  // Eight entries are one short and throw; the ninth makes the same list valid. The value checks
  // that blanks are trimmed and an empty item keeps its place, so "3" stays at index 3.
  std::vector<LayoutEntry> entries(8, LayoutEntry{"k", "1, 2 ,,3"});
  EXPECT_THROW(splitLayoutLists(entries), std::runtime_error);
  entries.push_back({"ColDataType", ""});
  const LayoutLists lists = splitLayoutLists(entries);
  EXPECT_EQ(lists.ColWidth, (std::vector<std::string>{"1", "2", "", "3"}));
  EXPECT_TRUE(lists.ColDataType.empty());
  EXPECT_EQ(layoutItem(lists.ColTag, 3), "3");
  EXPECT_THROW(layoutItem(lists.ColTag, 4), std::out_of_range);
}

// The extension is compared without regard to case and must match whole: "report.html" does not
// end in ".htm" and gets it appended.
TEST(GridRules, ExportNamesGetTheirExtension) {
  const struct {
    const char* chosen;
    const char* extension;
    const char* written;
  } cases[] = {
      {"report", "xls", "report.xls"},    {"report.XLS", "xls", "report.XLS"},
      {"report.htm", "htm", "report.htm"}, {"report.html", "htm", "report.html.htm"},
      {"a.txt", "xls", "a.txt.xls"},       {"xl", "xls", "xl.xls"},
  };
  for (const auto& c : cases) EXPECT_EQ(exportFileName(c.chosen, c.extension), c.written) << c.chosen;
}

// The width is room - used - margin, held at 0: 800 - 500 - 30 = 270, while 800 - 780 leaves 20,
// less than the margin of 30.
TEST(GridRules, SpacerFillsTheRoomAndNeverGoesNegative) {
  const struct {
    int room, used, margin, width;
  } cases[] = {
      {800, 500, 30, 270},
      {800, 780, 30, 0},  // less room than the margin: nothing, not 10
      {800, 800, 30, 0},
      {800, 900, 30, 0},
      {1024, 300, 20, 704},
  };
  for (const auto& c : cases) EXPECT_EQ(spacerWidth(c.room, c.used, c.margin), c.width) << c.used;
}

// Each colour is a different small number, so the result tells which rule won; 9 means that none
// applied. The focused cell beats the stripe unless whole rows are selected, the current row beats
// the focused cell, and the checked colour beats the current row.
TEST(GridRules, LaterColourRulesWin) {
  testing::GridFolder folder;
  TGridParam param;
  param.OldColor = 1;
  param.EvenColor = 2;
  param.SelectColor = 3;
  param.FocusColColor = 4;
  param.CheckedColor = 5;
  const platform::TColor plain = 9;
  const struct {
    CellColourState state;
    bool striped;
    bool rowSelect;
    platform::TColor expected;
  } cases[] = {
      {{.recordNumber = 1}, false, false, plain},
      {{.recordNumber = 1}, true, false, 1},
      {{.recordNumber = 2}, true, false, 2},
      {{.selected = true, .recordNumber = 2}, false, false, 3},
      {{.selected = true, .recordNumber = 2}, true, false, 2},  // the stripe covers the selection
      {{.recordNumber = 2, .focusedCell = true}, true, false, 4},
      {{.recordNumber = 2, .focusedCell = true}, true, true, 2},
      {{.recordNumber = 2, .focusedCell = true, .currentRow = true}, true, false, 3},
      {{.recordNumber = 3, .currentRow = true, .checked = true}, true, false, 5},
  };
  for (const auto& c : cases) {
    // Set again for every case, because param is shared and a row's flag would otherwise carry
    // over into the next.
    param.RowSelectFlag = c.rowSelect;
    EXPECT_EQ(ownerCellColour(param, c.striped, c.state, plain), c.expected) << c.state.recordNumber;
  }
}

}  // namespace
}  // namespace cashgate
