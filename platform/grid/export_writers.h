#pragma once
// Writers of a grid's rows to files, all rows with the titles first and the
// footer last when the grid shows one. Text is UTF-8. Each writes the file
// whole beside its name and then puts it in place, never through a link
// another user planted (platform/core/final_file.h), and throws ExportError
// (export_error.h), a Chinese sentence naming the file and why, when the file
// cannot be written.
#include <filesystem>

#include "platform/grid/export_table.h"

namespace platform {

// An Office Open XML workbook (what spreadsheet programs open), under the
// name given, whatever its extension. Numbers stay numbers.
void writeExcel(const ExportTable& table, const std::filesystem::path& file);
// One HTML table: titles in thead, rows in tbody, the footer in tfoot.
void writeHtml(const ExportTable& table, const std::filesystem::path& file);
// One line per row, the cells separated by tabs; a tab or line break inside
// a cell becomes a blank so the lines stay whole.
void writeText(const ExportTable& table, const std::filesystem::path& file);

namespace detail {
// The HTML and text writers themselves; the ones above word their errors.
void writeHtml(const ExportTable& table, const std::filesystem::path& file);
void writeText(const ExportTable& table, const std::filesystem::path& file);
}  // namespace detail

}  // namespace platform
