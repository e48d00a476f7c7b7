#include <xlsxwriter.h>

#include <stdexcept>

#include "platform/grid/excel_workbook.h"

namespace {

using platform::TAlignment;

// Spreadsheet widths count characters of about 7 pixels.
constexpr double kPixelsPerCharacter = 7.0;

lxw_format* alignedFormat(lxw_workbook* book, TAlignment alignment) {
  lxw_format* format = workbook_add_format(book);
  if (alignment == TAlignment::taCenter) format_set_align(format, LXW_ALIGN_CENTER);
  if (alignment == TAlignment::taRightJustify) format_set_align(format, LXW_ALIGN_RIGHT);
  return format;
}

void check(lxw_error error, const std::filesystem::path& file) {
  if (error != LXW_NO_ERROR) throw std::runtime_error("cannot write '" + file.string() + "': " + lxw_strerror(error));
}

}  // namespace

void platformWriteExcelWorkbook(const platform::ExportTable& table, const std::filesystem::path& file) {
  lxw_workbook_options options{};
  options.constant_memory = LXW_TRUE;  // rows go straight to disk: a big grid needs no big memory
  const std::string tempFolder = std::filesystem::temp_directory_path().string();
  options.tmpdir = const_cast<char*>(tempFolder.c_str());
  lxw_workbook* book = workbook_new_opt(file.c_str(), &options);
  if (!book) throw std::runtime_error("cannot write '" + file.string() + "'");
  lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
  const auto& columns = table.columns();

  lxw_format* title = workbook_add_format(book);
  format_set_bold(title);
  format_set_align(title, LXW_ALIGN_CENTER);
  std::vector<lxw_format*> textFormats, numberFormats;
  for (size_t c = 0; c < columns.size(); ++c) {
    const auto column = static_cast<lxw_col_t>(c);
    textFormats.push_back(alignedFormat(book, columns[c].alignment));
    lxw_format* number = alignedFormat(book, columns[c].alignment);
    if (!columns[c].numberFormat.empty()) format_set_num_format(number, columns[c].numberFormat.c_str());
    numberFormats.push_back(number);
    worksheet_set_column(sheet, column, column, columns[c].width / kPixelsPerCharacter, nullptr);
    worksheet_write_string(sheet, 0, column, columns[c].caption.c_str(), title);
  }
  const int rows = table.rowCount();
  for (int r = 0; r < rows; ++r) {
    const auto row = static_cast<lxw_row_t>(r + 1);
    for (size_t c = 0; c < columns.size(); ++c) {
      const int column = static_cast<int>(c);
      if (const auto number = table.number(r, column)) {
        worksheet_write_number(sheet, row, static_cast<lxw_col_t>(c), *number, numberFormats[c]);
        continue;
      }
      const std::string text = table.text(r, column);
      if (!text.empty()) worksheet_write_string(sheet, row, static_cast<lxw_col_t>(c), text.c_str(), textFormats[c]);
    }
  }
  if (table.hasFooter()) {
    const auto row = static_cast<lxw_row_t>(rows + 1);
    for (size_t c = 0; c < columns.size(); ++c) {
      const std::string text = table.footer(static_cast<int>(c));
      if (!text.empty()) worksheet_write_string(sheet, row, static_cast<lxw_col_t>(c), text.c_str(), textFormats[c]);
    }
  }
  check(workbook_close(book), file);
}
