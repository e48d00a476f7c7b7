/*
 * Writes grids out as tab-separated text, HTML and Excel workbooks, then reads each file back into
 * rows of cell strings to compare. The expected rows come from the same GridExportTable that the
 * writers are given, so those comparisons show that a format loses nothing of the table; rows
 * spelled out in the tests check the table itself. Text and HTML are parsed here, workbooks by a
 * Python script that prints a cell as type, value and number format, as in "n:0.5|General". The
 * error test instead compares the sentence each writer throws.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>

#include "platform/core/problem_report.h"
#include "platform/core/tests/temp_folder.h"
#include "platform/grid/export_error.h"
#include "platform/grid/export_table.h"
#include "platform/grid/export_writers.h"
#include "platform/grid/tests/grid_test_support.h"

namespace platform::testing {
namespace {

using Table = std::vector<std::vector<std::string>>;

// Every part between separators, empty ones included.
std::vector<std::string> splitOn(const std::string& text, char separator) {
  // Starting with one empty part makes n separators give n + 1 parts: "a\t\tb" gives "a", "" and
  // "b", and an empty text gives one empty part.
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
  // Drops what follows the last line break: "a\nb\n" splits into "a", "b" and "", and the "" goes.
  // An empty text gives no lines. A last line without its break would be lost.
  out.pop_back();
  return out;
}

// Relies on the writer keeping tabs and line breaks out of cells; one inside a cell would shift
// every cell or row after it.
Table readTextExport(const std::filesystem::path& file) {
  Table rows;
  for (const std::string& line : lines(readBytes(file))) rows.push_back(splitOn(line, '\t'));
  return rows;
}

std::string unescape(std::string text) {
  // "&amp;" comes last. The text "&lt;" is escaped as "&amp;lt;"; decoding the ampersand first
  // would leave "&lt;" for a later step to turn into "<".
  const std::pair<const char*, const char*> entities[] = {{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}};
  for (const auto& [entity, plain] : entities) {
    // The search goes on one past the character just put in, so a decoded "&" is not taken for the
    // start of another entity: "&amp;amp;" ends as "&amp;".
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
    // "<t" finds both <th and <td, with or without attributes. The search starts 4 characters on
    // because "<tr>" itself begins with "<t". When no cell is left, npos ends the loop, as it is
    // not below any end.
    for (size_t cell = html.find("<t", row + 4); cell < end; cell = html.find("<t", cell + 1)) {
      const size_t open = html.find('>', cell) + 1;
      const size_t close = html.find("</t", open);
      rows.back().push_back(unescape(html.substr(open, close - open)));
      cell = close;
    }
  }
  return rows;
}

// TEST_DATA_DIR must be set, since a std::string cannot be built from a null pointer. The path
// stands in single quotes for the shell, so it must not contain one.
Table readExcelExport(const std::filesystem::path& file) {
  // Debian's own interpreter, where the openpyxl package installs.
  const std::string command =
      "/usr/bin/python3 " + std::string(std::getenv("TEST_DATA_DIR")) + "/read_xlsx.py '" + file.string() + "'";
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  // A line longer than the buffer arrives in several reads that are joined again; the cell of
  // 32767 characters depends on this.
  char buffer[4096];
  while (pipe && fgets(buffer, sizeof buffer, pipe)) out += buffer;
  // pclose answers the script's exit status, so a script that fails also fails the test, with the
  // output it had printed. A pipe that never opened counts as -1.
  EXPECT_EQ(pipe ? pclose(pipe) : -1, 0) << out;
  Table rows;
  for (const std::string& line : lines(out)) rows.push_back(splitOn(line, '\t'));
  return rows;
}

// What the exports must hold: titles, every row as the grid shows it, the footer.
Table expectedRows(const DataGrid& grid) {
  // Titles take row 0, so grid row r is at r + 1. The footer row is added without asking whether
  // the table has one, which suits grids that show their footer, as LedgerGrid does.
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
  // The titles, 100000 rows and the footer.
  ASSERT_EQ(expected.size(), 100002u);
  EXPECT_EQ(expected[0], (std::vector<std::string>{"编号", "名称", "金额", "币种"}));
  // Descending by amount puts the last ledger row first: i = 99999 has ID 100000, amount 99999 *
  // 0.25 = 24,999.75 and kind 99999 mod 3 = 0. The hidden flag column leaves four cells.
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
  // The tab separates cells in this format, so the one typed in the name arrives as a space; kept,
  // it would split the name into two cells.
  EXPECT_EQ(readTextExport(folder / "rows.txt")[1][1], "<a&b> \"x\" y");
}

// A file that cannot be written is named in a Chinese sentence that says why,
// whichever writer met it; nothing is left where it was to go.
TEST(GridExport, WriteErrorsNameTheFileAndWhyInChinese) {
  LedgerGrid f(3);
  GridExportTable table(f.grid);
  TempFolder folder;
  // These folders carry the full names, extension included, because the loop below adds the
  // extension to "taken" before it writes.
  std::filesystem::create_directory(folder / "taken.xlsx");
  std::filesystem::create_directory(folder / "taken.htm");
  std::filesystem::create_directory(folder / "taken.txt");
  writeBytes(folder / "plain", "");
  std::filesystem::create_directory(folder / "locked");
  // With read and execute left, the folder can still be entered and listed, but no file can be
  // made in it.
  std::filesystem::permissions(folder / "locked", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  const bool rootIgnoresRights = ::geteuid() == 0;
  const struct {
    const char* what;
    std::filesystem::path file;  // without its extension
    std::string reason;
  } cases[] = {
      {"a missing folder", folder / "missing" / "rows", "文件夹[" + (folder / "missing").string() + "]不存在"},
      {"a folder of the name", folder / "taken", "已有同名的文件夹"},
      {"a file where the folder should be", folder / "plain" / "rows", "[" + (folder / "plain").string() + "]不是文件夹"},
      {"a folder without the right to write", folder / "locked" / "rows",
       "没有在文件夹[" + (folder / "locked").string() + "]中写文件的权限"},
  };
  using Writer = void (*)(const ExportTable&, const std::filesystem::path&);
  const std::pair<Writer, const char*> writers[] = {{writeExcel, ".xlsx"}, {writeHtml, ".htm"}, {writeText, ".txt"}};
  for (const auto& c : cases) {
    // Root writes despite the permission bits, so no error would come. The case is picked by the
    // word "right" in its description, which rewording must keep.
    if (rootIgnoresRights && std::string(c.what).find("right") != std::string::npos) continue;
    for (const auto& [write, extension] : writers) {
      std::filesystem::path file = c.file;
      // += lengthens the last name, giving "rows.txt"; the / operator would make the extension a
      // name inside a folder "rows".
      file += extension;
      SCOPED_TRACE(std::string(c.what) + " " + extension);
      try {
        write(table, file);
        ADD_FAILURE() << "written";
      } catch (const ExportError& error) {
        EXPECT_EQ(std::string(error.what()), "文件[" + file.string() + "]导出失败!原因:" + c.reason);
      }
      // Asks for a regular file and not for mere existence, as in the "taken" case a folder
      // rightly stays at this path.
      EXPECT_FALSE(std::filesystem::is_regular_file(file));
    }
  }
  std::filesystem::permissions(folder / "locked", std::filesystem::perms::owner_all);
}

TEST(GridExport, ExcelWorkbookReadsBackWithNumbersAsNumbers) {
  LedgerGrid f(40);
  f.grid.moveColumn(colKind, 0);
  f.grid.setSort({{colKind, false}});
  TempFolder folder;
  const auto file = folder / "report.xlsx";
  writeExcel(GridExportTable(f.grid), file);

  const Table book = readExcelExport(file);
  const Table expected = expectedRows(f.grid);
  ASSERT_EQ(book.size(), expected.size());
  EXPECT_EQ(book[0], (std::vector<std::string>{"s:币种|General", "s:编号|General", "s:名称|General", "s:金额|General",
                                               "s:选择|General"}));
  // Leaves out the titles in row 0 and the footer in the last row, which are checked on their own.
  for (size_t r = 1; r + 1 < book.size(); ++r) {
    SCOPED_TRACE(r);
    ASSERT_EQ(book[r].size(), 5u);
    EXPECT_EQ(book[r][0], "s:" + expected[r][0] + "|General");
    // The script prints numbers as floating point, so an ID shown as "7" reads back as "n:7.0".
    EXPECT_EQ(book[r][1], "n:" + expected[r][1] + ".0|General");
    EXPECT_EQ(book[r][2], "s:" + expected[r][2] + "|General");
    // Book row r is grid row r - 1. storedText still takes the column number from before the move,
    // while the book's cells count in shown order, where the amount is now at 3.
    const double amount = std::stod(f.grid.storedText(static_cast<int>(r) - 1, colAmount));
    // substr(2) steps over "n:", and stod stops by itself at the "|" before the format.
    EXPECT_DOUBLE_EQ(std::stod(book[r][3].substr(2)), amount);
    EXPECT_NE(book[r][3].find("|#,##0.00"), std::string::npos);
    EXPECT_EQ(book[r][4], "s:" + expected[r][4] + "|General");
  }
  // Footers are written as text: the count of 40 rows, and the sum 0.25 * (0 + ... + 39) = 0.25 *
  // 780 = 195.00.
  EXPECT_EQ(book.back()[1], "s:40|General");
  EXPECT_EQ(book.back()[3], "s:195.00|General");
}

// One column per kind of value a user computes with or reads, each cell read
// back for its type, value and number format; values a workbook cannot hold
// as numbers (NaN, infinities) arrive as the text the grid shows, and texts
// a spreadsheet would read as escaped characters arrive as typed.
TEST(GridExport, ExcelCellsKeepTheirTypeValueAndFormat) {
  WithGuiApplication app;
  const std::string longText(40000, 'x');
  DataPacket packet;
  packet.fields = {{"NAME", FieldType::String}, {"MONEY", FieldType::Float}, {"DAY", FieldType::Date},
                   {"STAMP", FieldType::Date},  {"WHEN", FieldType::Date},   {"ACCOUNT", FieldType::Integer},
                   {"NOTE", FieldType::String}};
  const double day = 45351;  // 2024-02-29
  // The fraction of a date is its time of day: 0.5208333 * 24 is 12.5 hours, so 12:30, and 0.75 is
  // 18:00. The account 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold,
  // so it is expected as text, while 42 stays a number.
  packet.rows = {
      {FieldValue(std::string("工商银行")), FieldValue(-1234.56), FieldValue(day), FieldValue(day + 0.5208333333333334),
       FieldValue(day), FieldValue(int64_t{123456789012345678}), FieldValue(std::string("=1+1"))},
      {std::nullopt, std::nullopt, std::nullopt, std::nullopt, FieldValue(day + 0.75),
       FieldValue(int64_t{9007199254740993}), FieldValue(std::string("@SUM(A1)"))},
      {FieldValue(longText), FieldValue(0.5), std::nullopt, std::nullopt, std::nullopt, FieldValue(int64_t{42}),
       std::nullopt},
      {FieldValue(std::string("_x0041_")), FieldValue(std::nan("")), std::nullopt, std::nullopt, std::nullopt,
       std::nullopt, FieldValue(std::string("a_X004a_b"))},
      {FieldValue(std::string("_x005F_")), FieldValue(HUGE_VAL), std::nullopt, std::nullopt, std::nullopt,
       std::nullopt, FieldValue(std::string("_x41_ __x0041__"))},
      {FieldValue(std::string("单价_x4E2D_")), FieldValue(-HUGE_VAL), std::nullopt, std::nullopt, std::nullopt,
       std::nullopt, std::nullopt},
  };
  DataSet ds;
  ds.setDataPacket(packet);
  std::vector<GridColumn> columns = {gridColumn("NAME", "名称", 80),    gridColumn("MONEY", "金额", 80),
                                     gridColumn("DAY", "日期", 80),     gridColumn("STAMP", "时间", 80),
                                     gridColumn("WHEN", "无格式", 80),  gridColumn("ACCOUNT", "账号", 80),
                                     gridColumn("NOTE", "公式", 80)};
  // Column 4 gets no format on purpose: its cells must then take one from their value, a date
  // alone at midnight and date with time otherwise.
  columns[1].displayFormat = "¥#,##0.00";
  columns[2].displayFormat = "yyyy-mm-dd";
  columns[3].displayFormat = "yyyy-mm-dd hh:nn:ss";
  DataGrid grid;
  grid.setColumns(columns);
  grid.setDataSet(&ds);
  std::vector<std::string> problems;
  // The reporter refers to the local list, so it is taken out again right after the export, before
  // the list goes out of scope.
  setProblemReporter([&](const std::string& message) { problems.push_back(message); });
  TempFolder folder;
  writeExcel(GridExportTable(grid), folder / "cells.xlsx");
  setProblemReporter(nullptr);

  // Nulls read back as "", and "=1+1" must come back as text, not as a formula.
  const Table expected = {
      {"s:名称|General", "s:金额|General", "s:日期|General", "s:时间|General", "s:无格式|General", "s:账号|General",
       "s:公式|General"},
      {"s:工商银行|General", "n:-1234.56|\"¥\"#,##0.00", "d:2024-02-29T00:00:00|yyyy-mm-dd",
       "d:2024-02-29T12:30:00|yyyy-mm-dd hh:mm:ss", "d:2024-02-29T00:00:00|yyyy-mm-dd",
       "s:123456789012345678|General", "s:=1+1|General"},
      {"", "", "", "", "d:2024-02-29T18:00:00|yyyy-mm-dd hh:mm:ss", "s:9007199254740993|General",
       "s:@SUM(A1)|General"},
      {"s:" + longText.substr(0, 32767) + "|General", "n:0.5|\"¥\"#,##0.00", "", "", "", "n:42.0|General", ""},
      {"s:_x0041_|General", "s:NAN|General", "", "", "", "", "s:a_X004a_b|General"},
      {"s:_x005F_|General", "s:INF|General", "", "", "", "", "s:_x41_ __x0041__|General"},
      {"s:单价_x4E2D_|General", "s:-INF|General", "", "", "", "", ""},
  };
  const Table book = readExcelExport(folder / "cells.xlsx");
  ASSERT_EQ(book.size(), expected.size());
  for (size_t r = 0; r < book.size(); ++r) EXPECT_EQ(book[r], expected[r]) << "row " << r;
  ASSERT_EQ(problems.size(), 1u);
  // The message counts from 1 and includes the titles, so the third data row is row 4.
  EXPECT_NE(problems[0].find("row 4, column 1 is cut to the 32767 characters"), std::string::npos) << problems[0];
}

}  // namespace
}  // namespace platform::testing
