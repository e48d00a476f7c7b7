/*
 * Runs the workbook export through a function looked up by name in a library object that is
 * created at the first call and kept for later ones.
 */
#include "platform/core/on_demand_library.h"
#include "platform/grid/excel_workbook.h"
#include "platform/grid/export_writers.h"

namespace platform {

void writeExcel(const ExportTable& table, const std::filesystem::path& file) {
  static OnDemandLibrary library(EXCEL_WORKBOOK_LIBRARY);
  library.function<decltype(platformWriteExcelWorkbook)>("platformWriteExcelWorkbook")(table, file);
}

}  // namespace platform
