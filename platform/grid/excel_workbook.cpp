#include <xlsxwriter.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>
#include <stdexcept>
#include <utility>

#include "platform/core/final_file.h"
#include "platform/core/gbk.h"
#include "platform/core/problem_report.h"
#include "platform/grid/excel_workbook.h"

namespace {

using platform::TAlignment;

// Spreadsheet widths count characters of about 7 pixels.
constexpr double kPixelsPerCharacter = 7.0;
// The longest text a cell holds, in characters.
constexpr size_t kMaxCellCharacters = 32767;

lxw_format* alignedFormat(lxw_workbook* book, TAlignment alignment) {
  lxw_format* format = workbook_add_format(book);
  if (alignment == TAlignment::taCenter) format_set_align(format, LXW_ALIGN_CENTER);
  if (alignment == TAlignment::taRightJustify) format_set_align(format, LXW_ALIGN_RIGHT);
  return format;
}

// The first characters of UTF-8 text, never ending inside one.
std::string firstCharacters(const std::string& text, size_t count) {
  size_t at = 0;
  for (size_t n = 0; n < count && at < text.size(); ++n)
    at += std::min(platform::utf8SequenceLength(static_cast<unsigned char>(text[at])), text.size() - at);
  return text.substr(0, at);
}

class Sheet {
 public:
  // Written to side, a file of its own; file names it in what the trader is told.
  Sheet(const platform::ExportTable& table, const std::filesystem::path& file, const std::filesystem::path& side)
      : table_(table), file_(file) {
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;  // rows go straight to disk: a big grid needs no big memory
    const std::string tempFolder = std::filesystem::temp_directory_path().string();
    options.tmpdir = const_cast<char*>(tempFolder.c_str());
    book_ = workbook_new_opt(side.c_str(), &options);
    if (!book_) throw std::runtime_error("cannot write '" + file.string() + "'");
  }
  // A failed export frees the workbook; its error is already on its way.
  ~Sheet() {
    if (book_) workbook_close(book_);
  }
  Sheet(const Sheet&) = delete;
  Sheet& operator=(const Sheet&) = delete;

  void write() {
    sheet_ = workbook_add_worksheet(book_, nullptr);
    if (!sheet_) fail(LXW_ERROR_MEMORY_MALLOC_FAILED);
    const auto& columns = table_.columns();
    lxw_format* title = workbook_add_format(book_);
    format_set_bold(title);
    format_set_align(title, LXW_ALIGN_CENTER);
    for (size_t c = 0; c < columns.size(); ++c) {
      const auto column = static_cast<lxw_col_t>(c);
      textFormats_.push_back(alignedFormat(book_, columns[c].alignment));
      check(worksheet_set_column(sheet_, column, column, columns[c].width / kPixelsPerCharacter, nullptr));
      writeText(0, c, columns[c].caption, title);
    }
    const int rows = table_.rowCount();
    for (int r = 0; r < rows; ++r) {
      const auto row = static_cast<lxw_row_t>(r + 1);
      for (size_t c = 0; c < columns.size(); ++c) {
        const int column = static_cast<int>(c);
        if (const auto number = table_.number(r, column)) {
          check(worksheet_write_number(sheet_, row, static_cast<lxw_col_t>(c), number->value, numberFormat(c, number->format)));
          continue;
        }
        const std::string text = table_.text(r, column);
        if (!text.empty()) writeText(row, c, text, textFormats_[c]);
      }
    }
    if (table_.hasFooter()) {
      const auto row = static_cast<lxw_row_t>(rows + 1);
      for (size_t c = 0; c < columns.size(); ++c) {
        const std::string text = table_.footer(static_cast<int>(c));
        if (!text.empty()) writeText(row, c, text, textFormats_[c]);
      }
    }
    lxw_workbook* book = std::exchange(book_, nullptr);
    check(workbook_close(book));
  }

 private:
  // Written as a string whatever it looks like: "=1+1" is no formula.
  void writeText(lxw_row_t row, size_t c, const std::string& text, lxw_format* format) {
    const auto column = static_cast<lxw_col_t>(c);
    const lxw_error error = worksheet_write_string(sheet_, row, column, text.c_str(), format);
    if (error != LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED) return check(error);
    platform::reportProblem("Excel export to '" + file_.string() + "': the text of row " + std::to_string(row + 1) +
                            ", column " + std::to_string(c + 1) + " is cut to the " +
                            std::to_string(kMaxCellCharacters) + " characters a cell holds");
    check(worksheet_write_string(sheet_, row, column, firstCharacters(text, kMaxCellCharacters).c_str(), format));
  }

  lxw_format* numberFormat(size_t c, std::string_view pattern) {
    auto [at, added] = numberFormats_.try_emplace({c, std::string(pattern)}, nullptr);
    if (added) {
      at->second = alignedFormat(book_, table_.columns()[c].alignment);
      if (!pattern.empty()) format_set_num_format(at->second, at->first.second.c_str());
    }
    return at->second;
  }

  void check(lxw_error error) const {
    if (error != LXW_NO_ERROR) fail(error);
  }
  [[noreturn]] void fail(lxw_error error) const {
    throw std::runtime_error("cannot write '" + file_.string() + "': " + lxw_strerror(error));
  }

  const platform::ExportTable& table_;
  const std::filesystem::path& file_;
  lxw_workbook* book_ = nullptr;
  lxw_worksheet* sheet_ = nullptr;
  std::vector<lxw_format*> textFormats_;
  std::map<std::pair<size_t, std::string>, lxw_format*> numberFormats_;
};

}  // namespace

void platformWriteExcelWorkbook(const platform::ExportTable& table, const std::filesystem::path& file) {
  platform::ReplacingFile replacing(file);  // never through a link another user planted
  Sheet(table, file, replacing.side()).write();
  replacing.place();
}
