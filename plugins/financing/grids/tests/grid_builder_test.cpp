/*
 * Checks the path from dictionary text to a finished grid: a builder gets its dictionaries and a
 * GridID, Bind() builds, and the tests compare what reached the recording view, the log window or
 * a real data grid. GridID has to be set before Bind(), since the build looks the grid up by it.
 * The GridBuilder tests use the small test dictionary, and the ShippedGrids tests the shipped one,
 * at times with edits to its text. The fixture's view_ and log_ are shared by the builders of one
 * test, so a test that builds twice reads or clears the first results before the second build. The
 * font text tests need no builder.
 */
#include "plugins/financing/grids/format_cx_grid.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <cstdio>
#include <regex>

#include "platform/core/text_to_number.h"
#include "platform/data/data_set.h"
#include "platform/grid/data_grid.h"
#include "plugins/financing/grids/grid_view.h"
#include "plugins/financing/grids/column_builder.h"
#include "plugins/financing/grids/font_text.h"
#include "plugins/financing/grids/grid_popup_menu.h"
#include "plugins/financing/grids/mem_format_cx_grid.h"
#include "plugins/financing/grids/tests/builder_fixture.h"

namespace loanwell {
namespace {

using platform::ColumnKind;
using platform::FooterKind;
using platform::GridColumn;
using platform::TAlignment;

using GridBuilder = testing::GridBuilderFixture;

// Walks the "Kinds" grid, whose columns each combine a ColKind with the attributes that may
// override it.
TEST_F(GridBuilder, EachColumnTakesItsCellKindAndTheEditorsThatReplaceIt) {
  // The picture has to be in the folder before the build that loads it. The TICK column names it
  // indirectly: ColButtonBMP "TickBMP" is a code in ResourceParam, whose text is tick.bmp. The odd
  // size of 12 by 12 is what the glyph is checked for below.
  QImage tick(12, 12, QImage::Format_RGB32);
  tick.fill(Qt::red);
  ASSERT_TRUE(tick.save(QString::fromStdString((folder_ / "Resource/tick.bmp").string()), "BMP"));
  build("Kinds");

  // The rows stand in the dictionary's column order. Alignment "1" gives right-justified cells for
  // PRICE and LINK, yet RATE and NOTE carry the same attribute and stay left-justified, so the
  // column kind decides there. BARE, with neither a kind nor an alignment, is centred.
  const struct {
    const char* field;
    ColumnKind kind;
    TAlignment alignment;
    int tag;
    bool editable, titleButton;
  } cases[] = {
      {"CHECK", ColumnKind::CheckBox, TAlignment::taLeftJustify, kCheckBoxTag, true, false},
      // A code list puts a read-only text cell in place of the check box; the tag and the title stay.
      {"KIND", ColumnKind::Text, TAlignment::taLeftJustify, kCheckBoxTag, false, false},
      // A display format wins over the code list.
      {"PRICE", ColumnKind::Text, TAlignment::taRightJustify, 0, false, false},
      {"LINK", ColumnKind::Hyperlink, TAlignment::taRightJustify, 0, false, false},
      {"RATE", ColumnKind::Progress, TAlignment::taLeftJustify, 0, false, false},
      {"TICK", ColumnKind::GlyphCheck, TAlignment::taLeftJustify, kGlyphCheckTag, true, false},
      {"OP", ColumnKind::EditButton, TAlignment::taLeftJustify, 0, false, false},
      {"NOTE", ColumnKind::Text, TAlignment::taLeftJustify, 0, false, true},
      {"NAME", ColumnKind::Text, TAlignment::taLeftJustify, kSysHiddenTag, false, true},
      // Without attributes a column is hidden by SysVisible.
      {"BARE", ColumnKind::Text, TAlignment::taCenter, kSysHiddenTag, false, true},
  };
  // Fatal on a mismatch, because the loop uses the same index for both lists.
  ASSERT_EQ(view_.columns.size(), std::size(cases));
  // Going by position instead of by column() also checks that the columns keep the dictionary's
  // order.
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(c.field);
    const GridColumn& built = view_.columns[i];
    EXPECT_EQ(built.fieldName, c.field);
    EXPECT_EQ(built.kind, c.kind);
    EXPECT_EQ(built.alignment, c.alignment);
    EXPECT_EQ(built.tag, c.tag);
    EXPECT_EQ(built.editable, c.editable);
    EXPECT_EQ(built.titleButton, c.titleButton);
    EXPECT_EQ(built.titleAlignment, TAlignment::taCenter);
  }
  EXPECT_EQ(column("CHECK").checkValues.greyed, "2");
  // The dictionary holds " A " and " 即期 "; both code and text arrive without the blanks.
  EXPECT_EQ(column("KIND").lookup, (platform::LookupList{{"A", "即期"}, {"B", "挂牌"}}));
  // PRICE names the same code list as KIND, but its DisplayFormat keeps the list from being
  // attached at all.
  EXPECT_TRUE(column("PRICE").lookup.empty());
  EXPECT_EQ(column("PRICE").displayFormat, "#,##0.00");
  EXPECT_EQ(column("LINK").linkPrefix, "http://x/");
  EXPECT_EQ(column("TICK").glyph.size(), QSize(12, 12));
  EXPECT_FALSE(column("NAME").visible);
  EXPECT_EQ(column("NAME").caption, "名称");
  EXPECT_EQ(column("NAME").width, 120);
  EXPECT_FALSE(column("BARE").visible);
  // BARE gives no ColWidth, so this is the default width; NAME above shows a given one.
  EXPECT_EQ(column("BARE").width, 80);
}

TEST_F(GridBuilder, ColumnsOfOneFontShareAStyleAndAColouredColumnHasItsOwnForItsTitleToo) {
  // The builder is kept because its style collection is asked for below; what the view recorded
  // could be read without it.
  auto builder = build("Looks");
  // A and B share one style; C (with a colour) and D (a colour alone) have their own.
  EXPECT_EQ(builder->ContentStyles().Count(), 3u);
  // A reference into the view's recorded columns, good until another build replaces them.
  const platform::CanvasFont& a = *column("A").font;
  EXPECT_EQ(a, *column("B").font);
  EXPECT_EQ(a.size, 12);
  // The style part is "bu": the letters combine and may be in lower case.
  EXPECT_EQ(a.style, platform::fsBold | platform::fsUnderline);
  EXPECT_EQ(a.color, platform::clRed);
  // The red of the font text colours the letters; the cell's own background comes from ColColor,
  // which A does not have.
  EXPECT_FALSE(column("A").color);
  EXPECT_FALSE(column("A").titleColor);

  EXPECT_EQ(*column("C").font, a);
  EXPECT_EQ(column("C").color, platform::clYellow);
  EXPECT_EQ(column("C").titleColor, platform::clYellow);
  EXPECT_EQ(column("C").titleFont, a);
  EXPECT_EQ(column("D").color, platform::TColor(0xC0FFC0));
  // D has a colour and no ColFont, and still gets a font, in the default text colour.
  EXPECT_EQ(column("D").font->color, platform::clWindowText);
}

TEST_F(GridBuilder, ColIndexOneSortsAscendingAndTwoDescending) {
  build("Sorted");
  // The pairs hold a column's position and a flag. B at position 1 has ColIndex 2 and gets true; D
  // at position 3 has ColIndex 1 and gets false. The values 0 and 3 give no sorting, and the pairs
  // follow the columns' order, not the ColIndex values.
  EXPECT_EQ(view_.sort, (std::vector<platform::ColumnSort>{{1, true}, {3, false}}));
}

TEST_F(GridBuilder, CalcTypePicksTheFooter) {
  // CalcType runs from 1 to 5 over columns A to E. Types 1 and 2 both count and differ in the
  // footer text; 5 gives no footer. F and G repeat types 3 and 4 with a DisplayFormat, which
  // leaves the footer's own format empty.
  build("Footers");
  const struct {
    const char* field;
    FooterKind kind;
    const char* format;
    TAlignment alignment;
  } cases[] = {
      {"A", FooterKind::Count, "合计", TAlignment::taCenter},
      {"B", FooterKind::Count, "", TAlignment::taCenter},
      {"C", FooterKind::Sum, "0.####", TAlignment::taRightJustify},
      {"D", FooterKind::Average, "0.####", TAlignment::taRightJustify},
      {"E", FooterKind::None, "", TAlignment::taCenter},
      // A display format of its own: the totals show as the column's cells do.
      {"F", FooterKind::Sum, "", TAlignment::taRightJustify},
      {"G", FooterKind::Average, "", TAlignment::taRightJustify},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    EXPECT_EQ(column(c.field).footer.kind, c.kind);
    EXPECT_EQ(column(c.field).footer.format, c.format);
    EXPECT_EQ(column(c.field).footer.alignment, c.alignment);
  }
}

// Two grids are compared: "Kinds" has an item of settings under Dict, "Footers" has none and falls
// back to DefaultPrivateParams. The fallback is for the whole item, not for single missing keys.
TEST_F(GridBuilder, OptionsComeFromTheGridsOwnItemElseTheDefaultOne) {
  build("Kinds");
  // Comes from GridParams, not from the grid's item.
  EXPECT_EQ(view_.options.rowHeight, 21);
  EXPECT_EQ(view_.options.titleHeight, 25);
  EXPECT_FALSE(view_.options.titles3D);
  // GridLines is "2" for this grid: vertical lines without horizontal ones.
  EXPECT_TRUE(view_.options.verticalLines);
  EXPECT_FALSE(view_.options.horizontalLines);
  // CellSelect "False" turns into selection by whole rows.
  EXPECT_EQ(view_.options.selection, platform::SelectionMode::Row);
  EXPECT_TRUE(view_.options.autoWidth);
  EXPECT_TRUE(view_.options.hideSelectionWhenInactive);
  // The grid's own item has no FooterVisible: its default, not the default item's.
  EXPECT_FALSE(view_.options.footerVisible);
  // The default item says clSilver, but this grid has its own item without a GridLineColor, so the
  // built-in black applies.
  EXPECT_EQ(view_.options.dataLineColor, platform::clBlack);
  EXPECT_TRUE(view_.options.endEllipsis);

  EXPECT_FALSE(view_.options.columnFilter);

  // A new builder over the same view: its options replace those checked above, so the checks for
  // "Kinds" must come before this line.
  build("Footers");
  EXPECT_TRUE(view_.options.columnFilter) << "on unless the item turns it off";
  EXPECT_TRUE(view_.options.footerVisible);
  EXPECT_EQ(view_.options.dataLineColor, platform::clSilver);
  EXPECT_TRUE(view_.options.verticalLines && view_.options.horizontalLines);
  EXPECT_EQ(view_.options.selection, platform::SelectionMode::Cell);
}

// The shipped dictionary turns filtering on for its grids and its columns; a
// column without ColFilter offers none.
TEST_F(GridBuilder, ColFilterMakesAColumnFilterableAndItsTotalsFollowTheRowsShown) {
  // First the recorded columns, then the same grid id on a real data grid, where the filter and
  // the totals can be seen at work. The dictionary writes the field as "code"; the column is found
  // as "CODE".
  build("Layout");
  EXPECT_TRUE(column("MONEY").filterable);
  EXPECT_FALSE(column("CODE").filterable);

  // Declared before the grid that shows it, so it outlives the grid.
  platform::DataSet data;
  data.addFieldDef("CODE", platform::FieldType::String, 10);
  data.addFieldDef("MONEY", platform::FieldType::Float);
  data.createDataSet();
  for (const auto& [code, money] : {std::pair{"A1", "100000.25"}, std::pair{"B2", "5400013.5"}, std::pair{"C3", "20"}}) {
    data.append();
    data.setText("CODE", code);
    data.setText("MONEY", money);
    data.post();
  }
  QWidget window;
  window.resize(360, 160);
  // The grid is a child of the window but a local object too. Declared after the window, it is
  // destroyed first and leaves its parent, so the window does not delete it again.
  platform::DataGrid grid(&window);
  grid.resize(360, 160);
  TDataGridView gridView(grid);
  grid.setDataSet(&data);
  auto builder = makeBuilder();
  builder->GridID = "Layout";
  builder->Bind(&grid, &gridView);
  window.show();
  const int money = grid.columnOfField("MONEY");
  EXPECT_TRUE(grid.hasFilterButton(money));
  EXPECT_FALSE(grid.hasFilterButton(grid.columnOfField("CODE")));
  // 100000.25 + 5400013.5 + 20 = 5500033.75, shown with the separators of "#,##0.00".
  EXPECT_EQ(grid.footerText(money), "5,500,033.75") << "in the column's display format";
  // The filter is given the texts as the cells display them, not the values that were stored: 20
  // is "20.00" here. The row of 5400013.5 drops out, and the footer below is 100000.25 + 20.
  grid.setColumnFilter(money, {"100,000.25", "20.00"});
  EXPECT_EQ(grid.rowCount(), 2);
  EXPECT_EQ(grid.footerText(money), "100,020.25");
  platform::testing::writeSnapshot(platform::testing::render(window), "financing_grid_filter");
}

TEST_F(GridBuilder, EightStylesLoadOnceFromTheResourceFolderAndABadBitmapIsLogged) {
  // Written before the builder exists, so that the header style finds a file it cannot read as a
  // picture.
  platform::testing::writeBytes(folder_ / "Resource/header.bmp", "not a picture");
  // This builder is not bound to a grid or a view; the styles can be asked for without either.
  auto builder = makeBuilder();
  const platform::GridStyles& styles = builder->Styles();
  EXPECT_EQ(styles.title.font->name, "黑体");
  EXPECT_EQ(styles.title.font->style, platform::fsBold);
  EXPECT_EQ(styles.title.color, platform::clBtnFace);
  // The text colour is its own key: the font's colour stays behind it.
  EXPECT_EQ(styles.title.textColor, platform::clWindowText);
  EXPECT_EQ(styles.selection.color, platform::clHighlight);
  EXPECT_EQ(styles.selection.textColor, platform::clHighlightText);
  // The test dictionary has no item for the content style, so it keeps the default font and the
  // window colour.
  EXPECT_EQ(styles.content.font, platform::CanvasFont{});
  EXPECT_EQ(styles.content.color, platform::clWindow);
  // The failed picture costs the style its bitmap alone; the font and the colour checked above are
  // still in place.
  EXPECT_TRUE(styles.title.bitmap.isNull());
  // Fatal on a mismatch because the next line reads the first text.
  ASSERT_EQ(log_.texts.size(), 1u);
  EXPECT_NE(log_.texts[0].find("HeaderStyle"), std::string::npos) << log_.texts[0];
}

TEST_F(GridBuilder, AGridIdWithoutAnItemLeavesNoColumnsAndNoMenu) {
  auto builder = build("Kinds");
  ASSERT_TRUE(builder->Built());
  EXPECT_EQ(view_.menu, builder->PopupMenu()->PopupMenu());
  // Forget what the first build did, so that the calls and the menu below can come from the second
  // one alone.
  view_.calls.clear();
  view_.menu = nullptr;
  // Setting the id changes nothing by itself; the Build() that follows looks it up.
  builder->GridID = "NoSuchGrid";
  builder->Build();
  EXPECT_FALSE(builder->Built());
  // The columns of "Kinds" were still recorded in the view, so an empty list shows that the failed
  // build removes the old ones.
  EXPECT_TRUE(view_.columns.empty());
  // Options and styles are set even for an unknown id, and the empty columns and sorting go in
  // between BeginUpdate and EndUpdate. No call for the menu follows.
  EXPECT_EQ(view_.calls, (std::vector<std::string>{"SetOptions", "SetStyles", "BeginUpdate", "SetColumns", "SetSort",
                                                   "EndUpdate"}));
}

TEST_F(GridBuilder, BuildsOnlyWithAGridAndAView) {
  auto builder = makeBuilder();
  builder->GridID = "Kinds";
  // A try block instead of EXPECT_THROW, because the message is checked too. Neither grid nor view
  // is there yet, and the grid is the one reported.
  try {
    builder->Build();
    FAIL();
  } catch (const EGridException& error) {
    EXPECT_STREQ(error.what(), "cxGrid 不能为NIL");
  }
  // Gives the grid without a view, so that the next Build() gets past the first check and stops at
  // the second.
  builder->BindGrid(&grid_);
  try {
    builder->Build();
    FAIL();
  } catch (const EGridException& error) {
    EXPECT_STREQ(error.what(), "cxDBTableView 不能为NIL");
  }
  builder->BindGrid(nullptr);  // ignored
  EXPECT_EQ(builder->Grid(), &grid_);
}

// The fixture over a dictionary with one colour name spoiled. The text clSilver occurs once in it,
// as the GridLineColor of DefaultPrivateParams.
class GridBuilderBadColours : public GridBuilder {
 protected:
  GridBuilderBadColours()
      : GridBuilder(std::regex_replace(testing::GridDictionary(), std::regex("clSilver"), "clSilverish")) {}
};

// "Footers" is used because it has no settings of its own and so reads the spoiled default. The
// error comes out through Bind(), which does the building.
TEST_F(GridBuilderBadColours, AColourThatIsNoColourStopsTheBuild) {
  EXPECT_THROW(build("Footers"), platform::ConvertError);
}

TEST(FontText, PartsApplyInOrderUntilOneDoesNotRead) {
  // A value other than the default in each part, so that a part kept from the base can be told
  // from one that was reset.
  platform::CanvasFont base;
  base.name = "Arial";
  base.size = 11;
  base.style = platform::fsItalic;
  base.color = platform::clBlue;
  // The parts are name, size, style, a number, colour and character set. In
  // "Tahoma,8,B,wide,clRed" the fourth part does not read as a number, so the colour stays blue
  // while the size and style already applied remain. An empty fourth part does not stop the
  // parsing: ",,x,,$000000FF" still reaches its red, and its unknown style letter leaves no style
  // set.
  const struct {
    const char* text;
    const char* name;
    int size;
    platform::FontStyles style;
    platform::TColor color;
  } cases[] = {
      {"", "Arial", 11, platform::fsItalic, platform::clBlue},
      {"宋体,9,B,0,clWindowText,GB2312_CHARSET", "宋体", 9, platform::fsBold, platform::clWindowText},
      {" 黑体 , 12 , sbiu ", "黑体", 12, platform::fsBold | platform::fsItalic | platform::fsUnderline | platform::fsStrikeOut,
       platform::clBlue},
      // An empty part keeps what was there; an empty style part clears the style.
      {",,,,", "Arial", 11, 0, platform::clBlue},
      {"Tahoma", "Tahoma", 11, platform::fsItalic, platform::clBlue},
      {",,x,,$000000FF", "Arial", 11, 0, platform::clRed},
      // A size that is no number ends the parsing: the style after it is not applied.
      {"Tahoma,big,B", "Tahoma", 11, platform::fsItalic, platform::clBlue},
      {"Tahoma,8,B,wide,clRed", "Tahoma", 8, platform::fsBold, platform::clBlue},
      {"Tahoma,8,B,0,clNoSuch", "Tahoma", 8, platform::fsBold, platform::clBlue},
      {"Tahoma,8,B,0,clRed,NOT_A_CHARSET,extra", "Tahoma", 8, platform::fsBold, platform::clRed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const platform::CanvasFont font = ParseFontText(c.text, base);
    EXPECT_EQ(font.name, c.name);
    EXPECT_EQ(font.size, c.size);
    EXPECT_EQ(font.style, c.style);
    EXPECT_EQ(font.color, c.color);
  }
  // Unlike ParseFontText, this takes the fifth part whatever stands before it: "big" as a size
  // does not hide the red. A missing or unknown colour gives clWindowText.
  EXPECT_EQ(FontTextColour("宋体,big,B,0,clRed"), platform::clRed);
  EXPECT_EQ(FontTextColour("宋体,9,B,0"), platform::clWindowText);
  EXPECT_EQ(FontTextColour("宋体,9,B,0,clNoSuch"), platform::clWindowText);
}

// The same fixture over the shipped dictionary; SHIPPED_DICTIONARY is its path, a macro the build
// has to define.
class ShippedGrids : public testing::GridBuilderFixture {
 protected:
  ShippedGrids() : GridBuilderFixture(platform::testing::readBytes(SHIPPED_DICTIONARY)) {}
};

TEST_F(ShippedGrids, EveryGridTheWindowsAskForBuildsFromTheShippedDictionary) {
  for (const char* id : {"PBBillFinancingNoApplyGrid", "PBBillFinancingQueryGrid", "PBBillFinancingApplyGrid",
                         "PBBillFinancingMoreQueryGrid", "PBPackFinancingNoApplyGrid", "PBFinancingCDListGrid",
                         "PBPackFinancingQueryGrid", "PBPactFinancingApplyGrid", "PBPackFinancingMoreQueryGrid",
                         "PBFinancingWillApplyGrid", "PBFinancingWillApply2Grid", "PBFinancingMoneyGrid",
                         "PBFinancingCashgateGrid", "PBHoldPactQueryGrid"}) {
    SCOPED_TRACE(id);
    // The view is shared by the rounds of the loop; without this, columns left from the previous
    // grid could pass for this one's.
    view_.columns.clear();
    auto builder = build(id);
    EXPECT_TRUE(builder->Built());
    EXPECT_FALSE(view_.columns.empty());
    for (const GridColumn& column : view_.columns) EXPECT_FALSE(column.caption.empty()) << column.fieldName;
    EXPECT_EQ(builder->PopupMenu()->PopupMenu()->actions().size(), 9) << "six entries and three separators";
  }
  // The streamed text is evaluated on failure alone, so front() is not called on an empty list.
  EXPECT_TRUE(log_.texts.empty()) << log_.texts.front();
}

// The shipped dictionary with each (text, replacement) applied in turn.
std::string shippedWith(const std::vector<std::pair<std::string, std::string>>& edits) {
  std::string bytes = platform::testing::readBytes(SHIPPED_DICTIONARY);
  for (const auto& [text, replacement] : edits) {
    // Each edit replaces the first place where its text occurs and sees the result of the edits
    // before it.
    const size_t at = bytes.find(text);
    // A text that is not found stops the test; otherwise it would go on with an unedited
    // dictionary and check the wrong thing.
    if (at == std::string::npos) throw std::runtime_error("not in the shipped dictionary: " + text);
    bytes.replace(at, text.size(), replacement);
  }
  return bytes;
}

// A "Dict" item of the grid's own settings, added to the shipped dictionary.
std::pair<std::string, std::string> ownItem(const std::string& gridId, const std::string& entries) {
  // An edit for shippedWith(): the closing tag is replaced by the new item and the same tag, so
  // the document stays well formed and further items can be added the same way.
  return {"</Dict>", "<Item Code=\"" + gridId + "\">" + entries + "</Item></Dict>"};
}

// Nothing is escaped, so code and desc must be free of quotes, ampersands and angle brackets.
std::string entry(const char* code, const char* desc) {
  return std::string("<Entry Code=\"") + code + "\" Desc=\"" + desc + "\"/>";
}

// The options a grid was given, as one line.
std::string summary(const platform::GridOptions& o) {
  char colour[16];
  // The number is printed as stored, with red in the lowest byte: clRed comes out as 0000FF, not
  // FF0000.
  std::snprintf(colour, sizeof colour, "%06X", o.dataLineColor);
  std::string out = "rows " + std::to_string(o.rowHeight) + ", titles " + std::to_string(o.titleHeight) +
                    (o.titles3D ? " raised" : "") + ", lines " +
                    (o.horizontalLines && o.verticalLines ? "both"
                     : o.horizontalLines                  ? "horizontal"
                     : o.verticalLines                    ? "vertical"
                                                          : "none") +
                    " " + colour + (o.selection == platform::SelectionMode::Row ? ", rows selected" : ", cells selected");
  // A flag adds its phrase when it is set, so a phrase absent from an expected text asserts that
  // the option is off. The expected texts must keep this order.
  if (o.hideSelectionWhenInactive) out += ", selection hidden when inactive";
  if (o.focusRect) out += ", focus rectangle";
  if (o.columnFilter) out += ", column filters";
  if (o.autoWidth) out += ", automatic widths";
  if (o.footerVisible) out += ", footer";
  return out;
}

// Each grid takes the shipped settings, else those of an item of its own;
// the settings the grid layer has nothing for change nothing.
TEST_F(ShippedGrids, TheSettingsOfEachGridComeFromTheShippedDictionary) {
  // What a grid gets when its own item sets none of the keys that count here: black lines and no
  // footer, where the shared defaults of the first case give C0C0C0 and a footer.
  const std::string ownPlain = "rows 23, titles 25, lines both 000000, cells selected, column filters";
  // The cases with ownItem() lose the shared defaults and show built-in values for the keys they
  // leave out. The PBHoldPactQueryGrid case edits the shared entries instead and adds no item, so
  // its footer and silver lines stay while the rows grow from 23 to 30 and the titles are raised.
  const struct {
    const char* grid;
    std::vector<std::pair<std::string, std::string>> edits;
    std::string options;
  } cases[] = {
      {"PBBillFinancingNoApplyGrid", {}, "rows 23, titles 25, lines both C0C0C0, cells selected, column filters, footer"},
      {"PBPackFinancingNoApplyGrid",
       {ownItem("PBPackFinancingNoApplyGrid", entry("HideFocusRect", "False") + entry("HideFocusRectOnExit", "False"))},
       "rows 23, titles 25, lines both 000000, cells selected, focus rectangle, column filters"},
      // HideFocusRectOnExit (true unless given) comes after HideFocusRect and wins.
      {"PBFinancingCDListGrid", {ownItem("PBFinancingCDListGrid", entry("HideFocusRect", "False"))}, ownPlain},
      {"PBFinancingMoneyGrid",
       {ownItem("PBFinancingMoneyGrid",
                entry("CellSelect", "False") + entry("UnselectFocusedRecordOnExit", "True") + entry("GridLines", "3") +
                    entry("ColumnsAutoWidth", "1") + entry("FooterVisible", "True") +
                    entry("ColumnFilterVisible", "False") + entry("GridLineColor", "clRed"))},
       "rows 23, titles 25, lines horizontal 0000FF, rows selected, selection hidden when inactive, automatic widths, "
       "footer"},
      {"PBHoldPactQueryGrid",
       {{"<Entry Code=\"LookAndFeelKind\" Desc=\"0\"/>", entry("LookAndFeelKind", "1")},
        {"<Entry Code=\"DataRowHeight\" Desc=\"23\"/>", entry("DataRowHeight", "30")}},
       "rows 30, titles 25 raised, lines both C0C0C0, cells selected, column filters, footer"},
      // Nested levels (their keys and frames), a filter box, a navigator, the quick
      // customisation button and a record key have no place in the grid layer.
      {"PBFinancingWillApplyGrid",
       {{"<Entry Code=\"FrameWidth\" Desc=\"0\"/>", entry("FrameWidth", "3") + entry("FrameColor", "255")},
        ownItem("PBFinancingWillApplyGrid",
                entry("KeyFieldName", "WSETNO") + entry("DetailKeyFieldName", "WSETNO") +
                    entry("MasterKeyFieldName", "WSETNO") + entry("NavigatorVisible", "True") +
                    entry("NavigatorOffset", "10") + entry("FilterVisible", "1") + entry("FilterPosition", "0") +
                    entry("ColumnsQuickCustomization", "True"))},
       ownPlain},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.grid);
    // Each case parses its own edited copy, and the view below is new each time, so no case sees
    // the settings of another. The dictionaries are declared before the builder that is given
    // them, and so outlive it.
    testing::TDictionaries dictionaries(shippedWith(c.edits));
    TFormatCxGridBase builder(dictionaries.strings, dictionaries.grids, folder_.path().string() + "/", true);
    testing::TRecordingView view;
    builder.GridID = c.grid;
    builder.Bind(&grid_, &view);
    EXPECT_TRUE(builder.Built());
    EXPECT_EQ(summary(view.options), c.options);
  }
}

// In memory-data mode the grid shows a dataset of the builder's own, one field
// per column, which the window fills; the builder orders, filters and
// refreshes it. Without the mode there is none and those operations do nothing.
TEST_F(ShippedGrids, InMemoryDataModeTheGridShowsADatasetMadeFromItsColumns) {
  using platform::FieldType;
  // The last two flags turn on the menu and the memory-data mode; the log window is the owner, so
  // that a dataset failure would show in log_.
  TMemFormatCxGrid builder(dictionaries_.strings, dictionaries_.grids, folder_.path().string() + "/", true, true,
                           log_.handle());
  builder.GridID = "PBBillFinancingNoApplyGrid";
  builder.Bind(&grid_, &view_);
  // Fatal on failure, because the next line dereferences the dataset.
  ASSERT_TRUE(builder.Built());
  platform::DataSet& data = *builder.MemDataSet();
  EXPECT_EQ(view_.dataSet, &data);
  // One field per column in the columns' order, which makes NUM the field at index 4 that the
  // helper below reads.
  EXPECT_EQ(data.fieldDefs(), (std::vector<platform::FieldDef>{{"CHECK", FieldType::Integer},
                                                                {"SOURCEBILLID", FieldType::String, 30},
                                                                {"WAREKINDID", FieldType::String, 30},
                                                                {"WARENAME", FieldType::String, 30},
                                                                {"NUM", FieldType::Float},
                                                                {"DEPOTNAME", FieldType::String, 30},
                                                                {"BILLDATE", FieldType::Date}}));
  // Just NUM is filled; the order 5, 1, 3 is neither ascending nor descending, so sorted and
  // original order can be told apart.
  for (const char* num : {"5", "1", "3"}) {
    data.append();
    data.setText("NUM", num);
    data.post();
  }
  // Joins the NUM cells of the rows as the dataset now presents them, with its current index and
  // filter: "513" is the order of arrival.
  auto nums = [&] {
    std::string out;
    for (int row = 0; row < data.recordCount(); ++row) out += platform::cellText(data.cellAt(row, 4), FieldType::Float);
    return out;
  };
  // The index has to exist before it is chosen, since an unknown name raises an error.
  data.addIndex("BYNUM", "NUM");
  builder.SetIndexName("BYNUM");
  builder.SetIndexName(" ");
  EXPECT_EQ(nums(), "135") << "a blank index name changes nothing";
  // Moves the cursor off the first row, so that the recNo() of 1 below is the work of
  // RefreshData().
  data.setRecNo(3);
  builder.RefreshData();
  EXPECT_EQ(nums(), "513") << "the index gone, the rows kept";
  EXPECT_EQ(data.recNo(), 1);

  builder.SetFilterText("NUM > 2");
  builder.SetFiltered(true);
  // The index is gone by now, so the rows left by "NUM > 2" come in order of arrival, 5 before 3.
  EXPECT_EQ(nums(), "53");
  // An incomplete text is refused when it is set, and the previous filter remains, as the next
  // line checks.
  EXPECT_THROW(builder.SetFilterText("NUM >"), platform::DataSetError);
  EXPECT_EQ(builder.FilterText(), "NUM > 2");
  // This text parses, so nothing is raised; the missing field shows when the rows are tested.
  // Filtering was on and is now off, which brings back all three rows.
  builder.SetFilterText("NOSUCH = 1");
  EXPECT_FALSE(data.filtered()) << "a filter the rows cannot be tested by is switched off";
  EXPECT_EQ(nums(), "513");
  // Asking again with the same unusable text raises nothing and leaves filtering off.
  builder.SetFiltered(true);
  EXPECT_FALSE(data.filtered());
  EXPECT_TRUE(log_.texts.empty()) << log_.texts.front();

  // The same grid with the mode off: it still builds, but neither the builder nor its view has a
  // dataset.
  TMemFormatCxGrid plain(dictionaries_.strings, dictionaries_.grids, folder_.path().string() + "/", true, false);
  testing::TRecordingView plainView;
  plain.GridID = "PBBillFinancingNoApplyGrid";
  plain.Bind(&grid_, &plainView);
  EXPECT_TRUE(plain.Built());
  EXPECT_EQ(plain.MemDataSet(), nullptr);
  EXPECT_EQ(plainView.dataSet, nullptr);
  // The text that raised an error above passes here, as there is no dataset to take it; the same
  // holds for the index name, which was not added anywhere. These calls are checked by their not
  // raising.
  plain.SetFilterText("NUM >");
  plain.SetIndexName("BYNUM");
  plain.RefreshData();
}

TEST_F(ShippedGrids, AMemoryDatasetThatCannotBeMadeIsLoggedAndTheGridIsNotBuilt) {
  // The two names differ only in case, and field names are treated as the same regardless of case,
  // so the second field cannot be added.
  const std::string twice = R"(<Field FieldName="NUM" FieldType="2"/><Field FieldName="num" FieldType="0"/>)";
  testing::TDictionaries dictionaries(shippedWith({{"</Grid>", "<Item Code=\"Twice\">" + twice + "</Item></Grid>"}}));
  TMemFormatCxGrid builder(dictionaries.strings, dictionaries.grids, folder_.path().string() + "/", true, true,
                           log_.handle());
  builder.GridID = "Twice";
  builder.Bind(&grid_, &view_);
  EXPECT_FALSE(builder.Built());
  // One failure gives one log text; fatal because the next line reads it.
  ASSERT_EQ(log_.texts.size(), 1u);
  // The fixed message is followed directly by the dataset's own reason, which names the field in
  // upper case.
  EXPECT_EQ(log_.texts[0], "uXMLGrid -> InitDataSet -> 数据集创建失败!duplicate field name 'NUM'");
}

// Given no dictionaries, the builder reads its own from "DictData.dat" beside
// the host program; without that file it cannot be made.
TEST_F(GridBuilder, WithoutDictionariesTheBuilderReadsDictDataBesideTheHostProgram) {
  // Must be written before the next line, because the constructor itself reads the file.
  platform::testing::writeBytes(folder_ / "DictData.dat", testing::GridDictionary());
  TFormatCxGridBase builder(folder_.path().string() + "/", true);
  builder.GridID = "Looks";
  builder.Bind(&grid_, &view_);
  EXPECT_TRUE(builder.Built());
  // "Looks" has four columns, and the style below comes from an item under Dict, so both
  // dictionaries were read from the one file.
  EXPECT_EQ(view_.columns.size(), 4u);
  EXPECT_EQ(builder.Styles().title.font->name, "黑体");

  // The fixture creates the Resource folder, but no dictionary is put there: the folder exists and
  // the file does not.
  const std::string missing = (folder_ / "Resource/DictData.dat").string();
  try {
    // The error comes from the constructor, so no builder is ever made. The message begins with
    // the full path that was tried, the base folder joined to the file name, which is why the
    // folder is passed with its closing slash.
    TFormatCxGridBase none((folder_ / "Resource").string() + "/", true);
    FAIL();
  } catch (const EDictionaryError& error) {
    EXPECT_EQ(std::string(error.what()), missing + "文件没有找到!");
  }
}

}  // namespace
}  // namespace loanwell
