/*
 * Prints ledger grids to PDF, turns the PDF into text with the pdftotext tool and counts how often
 * words occur in it. Rows must appear once, page texts and titles once a page, and rows held back
 * by a filter not at all.
 */
#include "platform/grid/grid_printer.h"

#include <QPrinter>
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/core/tests/temp_folder.h"
#include "platform/grid/tests/grid_test_support.h"

namespace platform::testing {
namespace {

// The closing "-" sends the text to standard output, which the pipe reads. The tool must be on the
// PATH; if it is not, the exit status check fails.
std::string pdfText(const std::filesystem::path& pdf) {
  const std::string command = "pdftotext -enc UTF-8 '" + pdf.string() + "' -";
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  char buffer[4096];
  while (pipe && fgets(buffer, sizeof buffer, pipe)) out += buffer;
  EXPECT_EQ(pipe ? pclose(pipe) : -1, 0);
  return out;
}

int occurrences(const std::string& text, const std::string& word) {
  int count = 0;
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++count;
  return count;
}

TEST(GridPrinter, PdfHoldsEveryRowAndThePageTexts) {
  LedgerGrid f(150);
  TempFolder folder;
  GridPrinter printer(f.grid);
  printer.header.centre = "出入金明细";
  printer.header.right = "%[Today]";
  printer.footer.centre = "第 &[Page] 页";
  printer.before = {"交易商:T001"};
  printer.after = {"打印完毕"};
  printer.substitutions = {{"%[Today]", "2026-03-04 星期三"}};
  printer.optimalWidths = true;

  QPrinter pdf(QPrinter::HighResolution);
  pdf.setOutputFormat(QPrinter::PdfFormat);
  pdf.setOutputFileName(QString::fromStdString((folder / "grid.pdf").string()));
  const int pages = printer.print(pdf);
  // More than two pages are needed so that the counts below cover a page that is neither first nor
  // last.
  ASSERT_GT(pages, 2);

  // The reader drops blanks between Chinese and digits; compare without any.
  std::string text = pdfText(folder / "grid.pdf");
  std::erase(text, ' ');
  // The line break keeps "客户1" from also matching "客户10", so the name must end its line in the
  // extracted text.
  for (int i = 0; i < 150; ++i) EXPECT_EQ(occurrences(text, "客户" + std::to_string(i) + "\n"), 1) << i;
  EXPECT_EQ(occurrences(text, "出入金明细"), pages);
  EXPECT_EQ(occurrences(text, "2026-03-04星期三"), pages);
  EXPECT_EQ(occurrences(text, "名称"), pages);  // the titles repeat on every page
  for (int page = 1; page <= pages; ++page) EXPECT_EQ(occurrences(text, "第" + std::to_string(page) + "页"), 1);
  EXPECT_EQ(occurrences(text, "交易商:T001"), 1);
  EXPECT_EQ(occurrences(text, "打印完毕"), 1);
  // 0.25 * (0 + ... + 149) = 0.25 * 11175 = 2,793.75.
  EXPECT_NE(text.find("2,793.75"), std::string::npos);  // the footer's sum
}

TEST(GridPrinter, PrintsOnlyTheRowsAColumnFilterLetsThrough) {
  LedgerGrid f(30);
  GridOptions options = f.grid.options();
  options.columnFilter = true;
  f.grid.setOptions(options);
  GridColumn kind = f.grid.column(colKind);
  kind.filterable = true;
  f.grid.setColumn(colKind, kind);
  // The filter is given the text the lookup shows, not the stored "2".
  f.grid.setColumnFilter(colKind, {"2.港元"});
  TempFolder folder;
  QPrinter pdf(QPrinter::HighResolution);
  pdf.setOutputFormat(QPrinter::PdfFormat);
  pdf.setOutputFileName(QString::fromStdString((folder / "grid.pdf").string()));
  GridPrinter(f.grid).print(pdf);

  std::string text = pdfText(folder / "grid.pdf");
  std::erase(text, ' ');
  // The comparison counts as 1 or 0: rows of kind 2 appear once, others never.
  for (int i = 0; i < 30; ++i) EXPECT_EQ(occurrences(text, "客户" + std::to_string(i) + "\n"), i % 3 == 2) << i;
  // The ten rows 2, 5, ..., 29 add up to 155, and 155 * 0.25 = 38.75; all thirty would give
  // 108.75.
  EXPECT_NE(text.find("38.75"), std::string::npos) << "the footer sums the rows printed";
}

}  // namespace
}  // namespace platform::testing
