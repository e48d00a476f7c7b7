/*
 * Checks how a cell's value becomes the text shown, how check boxes map to stored values, and how
 * a footer totals a dataset. The first two tests call functions on plain values. The footer test
 * builds one dataset of four rows and keeps it to the end, so its later steps rest on the edit
 * being cancelled and on the filter set last.
 */
#include "platform/grid/cell_text.h"

#include <gtest/gtest.h>

#include "platform/data/data_set.h"
#include "platform/grid/footer_totals.h"

namespace platform {
namespace {

// The lookup finds the integer 1 under the text "1". In the last case 46085 counts days from
// 1899-12-30, which gives 2026-03-04; the half is noon, which the pattern does not show.
TEST(CellText, LookupThenFormatThenStoredText) {
  GridColumn plain;
  GridColumn money;
  money.displayFormat = "#,##0.00";
  GridColumn codes;
  codes.lookup = {{"0", "0.人民币"}, {"1", "1.美元"}};
  GridColumn day;
  day.displayFormat = "yyyymmdd";
  struct Case {
    const GridColumn& column;
    Cell cell;
    FieldType type;
    const char* shown;
  } cases[] = {
      {plain, FieldValue{int64_t{42}}, FieldType::Integer, "42"},
      {money, FieldValue{1234.5}, FieldType::Float, "1,234.50"},
      {money, FieldValue{int64_t{-7}}, FieldType::Integer, "-7.00"},
      {money, std::nullopt, FieldType::Float, ""},
      {money, FieldValue{std::string("12.5")}, FieldType::String, "12.5"},  // texts keep their form
      {codes, FieldValue{int64_t{1}}, FieldType::Integer, "1.美元"},
      {codes, FieldValue{std::string("2")}, FieldType::String, "2"},  // not listed: as stored
      {day, FieldValue{46085.5}, FieldType::Date, "20260304"},
  };
  for (const Case& c : cases) EXPECT_EQ(columnText(c.column, c.cell, c.type), c.shown) << c.shown;
}

// A value the column does not name reads as unchecked: "2" is greyed only where it is given as the
// third value. Grey and unchecked both toggle to checked.
TEST(CellText, CheckStatesAndToggles) {
  const CheckValues twoState;
  const CheckValues triState{"1", "0", "2"};
  EXPECT_EQ(checkStateOf(twoState, "1"), CheckState::Checked);
  EXPECT_EQ(checkStateOf(twoState, "2"), CheckState::Unchecked);
  EXPECT_EQ(checkStateOf(twoState, ""), CheckState::Unchecked);
  EXPECT_EQ(checkStateOf(triState, "2"), CheckState::Greyed);
  EXPECT_EQ(toggledValue(triState, CheckState::Checked), "0");
  EXPECT_EQ(toggledValue(triState, CheckState::Greyed), "1");
  EXPECT_EQ(toggledValue(triState, CheckState::Unchecked), "1");
}

TEST(FooterTotals, KindsOverTheVisibleRows) {
  DataSet ds;
  ds.addFieldDef("Amount", FieldType::Float);
  ds.addFieldDef("Note", FieldType::String);
  ds.createDataSet();
  for (const char* amount : {"10.25", "", "4.5", "100"}) {
    ds.append();
    ds.setText("Amount", amount);
    // 10.25 and 100 get the note "12", the null and 4.5 get "x". Note therefore sums to 12 + 12 =
    // 24, and the filter on 'x' keeps two rows, one of them without an amount.
    ds.setText("Note", amount[0] == '1' ? "12" : "x");
    ds.post();
  }
  auto footer = [&](FooterKind kind, std::string format = {}, std::string display = {}, int field = 0) {
    GridColumn column;
    column.footer.kind = kind;
    column.footer.format = std::move(format);
    column.footer.text = "合计";
    column.displayFormat = std::move(display);
    return footerText(ds, column, field, nullptr);
  };
  EXPECT_EQ(footer(FooterKind::None), "");
  EXPECT_EQ(footer(FooterKind::Text), "合计");
  EXPECT_EQ(footer(FooterKind::Count), "4");
  EXPECT_EQ(footer(FooterKind::Sum), "114.75");
  EXPECT_EQ(footer(FooterKind::Sum, "0.0"), "114.8");
  EXPECT_EQ(footer(FooterKind::Sum, "", "#,##0.00"), "114.75");  // the column's format when the footer has none
  // Three values count: 114.75 / 3 = 38.25. Dividing by all four rows would give 28.69.
  EXPECT_EQ(footer(FooterKind::Average, "0.##"), "38.25");        // the null is no value
  EXPECT_EQ(footer(FooterKind::Sum, "", "", 1), "24");            // texts that are numbers count, others not
  EXPECT_EQ(footer(FooterKind::Sum, "", "", -1), "0");

  ds.setRecNo(3);
  ds.edit();
  // Record 3 is the 4.5 row. The pending 1000 stays out of the sum, and cancel drops it before the
  // filtered checks expect 4.5 again.
  ds.setText("Amount", "1000");
  EXPECT_EQ(footer(FooterKind::Sum), "114.75");  // an edit counts once it is posted
  ds.cancel();

  ds.setFilter("Note='x'");
  ds.setFiltered(true);
  EXPECT_EQ(footer(FooterKind::Count), "2");
  EXPECT_EQ(footer(FooterKind::Sum), "4.5");
  EXPECT_EQ(footer(FooterKind::Average), "4.5");

  ds.setFilter("Note='none'");
  EXPECT_EQ(footer(FooterKind::Count), "0");
  // With no value to divide by, the average is blank, while the count still shows 0.
  EXPECT_EQ(footer(FooterKind::Average), "");
}

}  // namespace
}  // namespace platform
