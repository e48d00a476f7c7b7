#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "platform/core/tests/temp_folder.h"
#include "platform/grid/export_table.h"
#include "platform/grid/export_writers.h"
#include "platform/grid/tests/grid_test_support.h"

namespace platform::testing {
namespace {

using Table = std::vector<std::vector<std::string>>;

// Every part between separators, empty ones included.
std::vector<std::string> splitOn(const std::string& text, char separator) {
  std::vector<std::string> parts(1);
  for (char c : text) {
    if (c == separator) {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

// Lines ended by a line break, as the exports and the reader script write them.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out = splitOn(text, '\n');
  out.pop_back();
  return out;
}

Table readTextExport(const std::filesystem::path& file) {
  Table rows;
  for (const std::string& line : lines(readBytes(file))) rows.push_back(splitOn(line, '\t'));
  return rows;
}

std::string unescape(std::string text) {
  const std::pair<const char*, const char*> entities[] = {{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}};
  for (const auto& [entity, plain] : entities) {
    for (size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1)) {
      text.replace(at, std::string(entity).size(), plain);
    }
  }
  return text;
}

// Every row of every table section in file order, the cells of <th> and <td> unescaped.
Table readHtmlExport(const std::filesystem::path& file) {
  const std::string html = readBytes(file);
  Table rows;
  for (size_t row = html.find("<tr>"); row != std::string::npos; row = html.find("<tr>", row + 1)) {
    const size_t end = html.find("</tr>", row);
    rows.emplace_back();
    for (size_t cell = html.find("<t", row + 4); cell < end; cell = html.find("<t", cell + 1)) {
      const size_t open = html.find('>', cell) + 1;
      const size_t close = html.find("</t", open);
      rows.back().push_back(unescape(html.substr(open, close - open)));
      cell = close;
    }
  }
  return rows;
}

Table readExcelExport(const std::filesystem::path& file) {
  // Debian's own interpreter, where the openpyxl package installs.
  const std::string command =
      "/usr/bin/python3 " + std::string(std::getenv("TEST_DATA_DIR")) + "/read_xlsx.py '" + file.string() + "'";
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  char buffer[4096];
  while (pipe && fgets(buffer, sizeof buffer, pipe)) out += buffer;
  EXPECT_EQ(pipe ? pclose(pipe) : -1, 0) << out;
  Table rows;
  for (const std::string& line : lines(out)) rows.push_back(splitOn(line, '\t'));
  return rows;
}

// What the exports must hold: titles, every row as the grid shows it, the footer.
Table expectedRows(const DataGrid& grid) {
  GridExportTable table(grid);
  Table rows(1);
  for (const ExportColumn& column : table.columns()) rows[0].push_back(column.caption);
  for (int r = 0; r < table.rowCount(); ++r) {
    rows.emplace_back();
    for (size_t c = 0; c < table.columns().size(); ++c) rows.back().push_back(table.text(r, static_cast<int>(c)));
  }
  rows.emplace_back();
  for (size_t c = 0; c < table.columns().size(); ++c) rows.back().push_back(table.footer(static_cast<int>(c)));
  return rows;
}

TEST(GridExport, TextAndHtmlHoldEveryRowOfAHundredThousand) {
  LedgerGrid f(100000);
  f.grid.setSort({{colAmount, true}});
  f.grid.setColumnVisible(colFlag, false);
  TempFolder folder;
  GridExportTable table(f.grid);
  writeText(table, folder / "rows.txt");
  writeHtml(table, folder / "rows.htm");

  const Table expected = expectedRows(f.grid);
  ASSERT_EQ(expected.size(), 100002u);
  EXPECT_EQ(expected[0], (std::vector<std::string>{"编号", "名称", "金额", "币种"}));
  EXPECT_EQ(expected[1], (std::vector<std::string>{"100000", "客户99999", "24,999.75", "0.人民币"}));
  EXPECT_EQ(readTextExport(folder / "rows.txt"), expected);
  EXPECT_EQ(readHtmlExport(folder / "rows.htm"), expected);
}

TEST(GridExport, TextsThatWouldBreakTheFormatsArriveWhole) {
  LedgerGrid f(2);
  f.ds.first();
  f.ds.edit();
  f.ds.setText("Name", "<a&b> \"x\"\ty");
  f.ds.post();
  TempFolder folder;
  GridExportTable table(f.grid);
  writeText(table, folder / "rows.txt");
  writeHtml(table, folder / "rows.htm");
  EXPECT_EQ(readHtmlExport(folder / "rows.htm")[1][1], "<a&b> \"x\"\ty");
  EXPECT_EQ(readTextExport(folder / "rows.txt")[1][1], "<a&b> \"x\" y");
  EXPECT_THROW(writeText(table, folder / "missing" / "rows.txt"), std::runtime_error);
  EXPECT_THROW(writeExcel(table, folder / "missing" / "rows.xls"), std::runtime_error);
}

TEST(GridExport, ExcelWorkbookReadsBackWithNumbersAsNumbers) {
  LedgerGrid f(40);
  f.grid.moveColumn(colKind, 0);
  f.grid.setSort({{colKind, false}});
  TempFolder folder;
  const auto file = folder / "report.xls";  // the name the user chose, whatever the format
  writeExcel(GridExportTable(f.grid), file);

  const Table book = readExcelExport(file);
  const Table expected = expectedRows(f.grid);
  ASSERT_EQ(book.size(), expected.size());
  EXPECT_EQ(book[0], (std::vector<std::string>{"s:币种", "s:编号", "s:名称", "s:金额", "s:选择"}));
  for (size_t r = 1; r + 1 < book.size(); ++r) {
    SCOPED_TRACE(r);
    ASSERT_EQ(book[r].size(), 5u);
    EXPECT_EQ(book[r][0], "s:" + expected[r][0]);
    EXPECT_EQ(book[r][1], "n:" + expected[r][1] + ".0|General");
    EXPECT_EQ(book[r][2], "s:" + expected[r][2]);
    const double amount = std::stod(f.grid.storedText(static_cast<int>(r) - 1, colAmount));
    EXPECT_DOUBLE_EQ(std::stod(book[r][3].substr(2)), amount);
    EXPECT_NE(book[r][3].find("|#,##0.00"), std::string::npos);
    EXPECT_EQ(book[r][4], "s:" + expected[r][4]);
  }
  EXPECT_EQ(book.back()[1], "s:40");
  EXPECT_EQ(book.back()[3], "s:195.00");
}

}  // namespace
}  // namespace platform::testing
