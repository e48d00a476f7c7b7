/*
 * Puts the three export formats behind one kind of error: each write runs inside wordExportErrors.
 * The Excel writer is first fetched from a library loaded on demand.
 */
#include "platform/core/on_demand_library.h"
#include "platform/grid/excel_workbook.h"
#include "platform/grid/export_error.h"
#include "platform/grid/export_writers.h"

namespace platform {

void writeExcel(const ExportTable& table, const std::filesystem::path& file) {
  static OnDemandLibrary library(EXCEL_WORKBOOK_LIBRARY);
  decltype(platformWriteExcelWorkbook)* write = nullptr;
  // Fetching stands apart from writing so that a library that fails to load gets its own sentence
  // instead of being worded as a file error.
  try {
    write = library.function<decltype(platformWriteExcelWorkbook)>("platformWriteExcelWorkbook");
  } catch (const std::runtime_error& error) {
    throw ExportError(file, std::string("Excel导出程序库不能加载(") + error.what() + ")");
  }
  wordExportErrors(file, [&] { write(table, file); });
}

void writeHtml(const ExportTable& table, const std::filesystem::path& file) {
  // The detail:: prefix is required: without it the call would find this very function and recurse
  // without end.
  wordExportErrors(file, [&] { detail::writeHtml(table, file); });
}

void writeText(const ExportTable& table, const std::filesystem::path& file) {
  wordExportErrors(file, [&] { detail::writeText(table, file); });
}

}  // namespace platform
