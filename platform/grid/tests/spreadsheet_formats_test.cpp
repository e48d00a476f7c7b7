#include "platform/grid/spreadsheet_formats.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Digits and separators as they stand, literals quoted (FormatFloat shows a
// "%" and does not scale by a hundred), minutes read as spreadsheets do.
TEST(SpreadsheetFormats, PatternsBecomeFormatsThatShowTheSame) {
  const struct {
    std::string (*convert)(std::string_view);
    const char* pattern;
    const char* format;
  } cases[] = {
      {spreadsheetNumberFormat, "", ""},
      {spreadsheetNumberFormat, "#,##0.00", "#,##0.00"},
      {spreadsheetNumberFormat, "¥#,##0.00", "\"¥\"#,##0.00"},
      {spreadsheetNumberFormat, "#,##0.00元", "#,##0.00\"元\""},
      {spreadsheetNumberFormat, "0.00%", "0.00\"%\""},
      {spreadsheetNumberFormat, "'USD '0.00;'(USD) '0.00", "\"USD \"0.00;\"(USD) \"0.00"},
      {spreadsheetNumberFormat, "0.0E+00", "0.0E+00"},
      {spreadsheetNumberFormat, "'a\"b'0", "\"a\"\\\"\"b\"0"},  // a quote inside a literal
      {spreadsheetDateFormat, "yyyy-mm-dd", "yyyy-mm-dd"},
      {spreadsheetDateFormat, "yyyy-mm-dd hh:nn:ss", "yyyy-mm-dd hh:mm:ss"},
      {spreadsheetDateFormat, "YYYYMMDD", "yyyymmdd"},
      {spreadsheetDateFormat, "yyyy年m月d日", "yyyy\"年\"m\"月\"d\"日\""},
      {spreadsheetDateFormat, "hh:nn:ss.zzz", "hh:mm:ss.000"},
      {spreadsheetDateFormat, "yyyy/mm/dd", "yyyy\"/\"mm\"/\"dd"},
      {spreadsheetDateFormat, "dddd", "aaaa"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.convert(c.pattern), c.format) << c.pattern;
}

}  // namespace
}  // namespace platform
