// The formatter's exports and printing: every row of the grid, to a file the
// user names or to the print preview.
#include "cashgate/grid/export_file_name.h"
#include "cashgate/grid/format_db_grid.h"
#include "cashgate/grid/grid_error_log.h"
#include "platform/core/clock.h"
#include "platform/core/date_time.h"
#include "platform/core/format_date_time.h"
#include "platform/grid/export_table.h"
#include "platform/grid/export_writers.h"
#include "platform/grid/grid_printer.h"
#include "platform/grid/print_preview.h"
#include "platform/gui/save_dialog.h"

namespace cashgate {
namespace {

// One row per export format. The extension goes both to the save dialog and to exportFileName, and
// logText opens the log line when that export fails.
struct ExportKind {
  const char* extension;
  const char* filter;
  void (*write)(const platform::ExportTable&, const std::filesystem::path&);
  const char* logText;
};

// Spreadsheets, web pages and plain text, in the order of the menu items.
constexpr ExportKind kExports[] = {
    {"xlsx", "Excel 文档 (*.xlsx)|*.XLSX", platform::writeExcel, "uQDBGrid -> ExportGridToExcel ->"},
    {"htm", "HTML 文件 (*.htm)|*.htm", platform::writeHtml, "uQDBGrid -> ExportGridToHTML ->"},
    {"txt", "文本文件 (*.txt)|*.TXT", platform::writeText, "uQDBGrid -> ExportGridToText ->"},
};

}  // namespace

bool TFormatDBGrid::ExportGridToExcel(platform::DataGrid* grid, const std::string& suggestedName) {
  return exportGrid(grid, suggestedName, 0);
}

bool TFormatDBGrid::ExportGridToHTML(platform::DataGrid* grid, const std::string& suggestedName) {
  return exportGrid(grid, suggestedName, 1);
}

bool TFormatDBGrid::ExportGridToText(platform::DataGrid* grid, const std::string& suggestedName) {
  return exportGrid(grid, suggestedName, 2);
}

// The kind is an index into kExports and is not checked, so it must be 0, 1 or 2. False means
// either a cancelled dialog or a failure; only the failure is logged.
bool TFormatDBGrid::exportGrid(platform::DataGrid* grid, const std::string& suggestedName, int kind) {
  const ExportKind& how = kExports[kind];
  try {
    // Thrown rather than returned, so that a missing grid ends up in the error log like any other
    // failure.
    if (!grid) throw std::runtime_error("no grid to export");
    const auto answer = platform::askSaveFileName(grid, {how.filter, how.extension, suggestedName});
    if (!answer) return false;
    // With the "txt" kind an answer of "report" is written to "report.txt".
    how.write(platform::GridExportTable(*grid), exportFileName(answer->fileName, how.extension));
    return true;
  } catch (const std::exception& error) {
    WriteErrorLog(std::string(how.logText) + error.what());
    return false;
  }
}

bool TFormatDBGrid::Print(const std::string& title) {
  if (!grid_) return false;
  // The spacer is no column of the printout.
  std::vector<int> spacers;
  for (int i = 0; i < grid_->columnCount(); ++i) {
    // Only spacers that are visible now are noted, so one that was already hidden stays hidden
    // after printing.
    if (grid_->column(i).tag == kSpacerTag && grid_->column(i).visible) spacers.push_back(i);
  }
  for (int column : spacers) grid_->setColumnVisible(column, false);
  bool printed = true;
  try {
    platform::GridPrinter printer(*grid_);
    printer.colour = true;
    printer.optimalWidths = true;
    printer.header.centre = title;
    printer.footer.centre = "第 &[Page] 页";
    printer.substitutions = {{"%[Today]", platform::FormatDateTime("yyyy-mm-dd dddd", platform::Now())}};
    printer.before = BeforeGridStrings;
    printer.after = AfterGridStrings;
    // The preview paints from inside its own events: no error may leave them.
    platform::showPrintPreview(grid_, [&](QPrinter& target) {
      try {
        printer.print(target);
      } catch (const std::exception& error) {
        WriteErrorLog(std::string("uQDBGrid -> Print -> 数据打印失败!") + error.what());
        // Nothing sets this back to true: if the preview paints several times, one failed painting
        // is enough for Print to return false.
        printed = false;
      }
    });
  } catch (const std::exception& error) {
    WriteErrorLog(std::string("uQDBGrid -> Print -> 数据打印失败!") + error.what());
    printed = false;
  }
  // Placed after the catch so that the spacers come back when printing fails, too. It runs for the
  // same columns that were hidden above, by index, so the column order must not change in between.
  for (int column : spacers) grid_->setColumnVisible(column, true);
  return printed;
}

}  // namespace cashgate
