#pragma once
// The entry of the Excel writer's own library. Only that library links the
// spreadsheet library, which brings a crypto library along: the grid loads it
// on the first Excel export (writeExcel), so a start-up loads neither.
#include <filesystem>

#include "platform/grid/export_table.h"

// What writeExcel promises.
extern "C" void platformWriteExcelWorkbook(const platform::ExportTable& table, const std::filesystem::path& file);
