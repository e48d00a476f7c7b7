#include <xlsxwriter.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <map>
#include <string>
#include <string_view>
#include <vector>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "platform/core/final_file.h"
#include "platform/core/gbk.h"
#include "platform/core/problem_report.h"
#include "platform/grid/excel_workbook.h"
#include "platform/grid/export_error.h"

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

// Whether "_xHHHH_" starts at the text's place: spreadsheet programs read it as the character HHHH.
bool escapeAt(std::string_view text, size_t at) {
  if (at + 7 > text.size() || text[at] != '_' || (text[at + 1] != 'x' && text[at + 1] != 'X') || text[at + 6] != '_')
    return false;
  return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(at) + 2, text.begin() + static_cast<std::ptrdiff_t>(at) + 6,
                     [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

// The text as a string cell holds it: each "_xHHHH_" behind an escaped
// underscore ("_x005F_"), so it arrives as typed; at most maxCharacters
// characters as written, cut between characters of the text, never inside
// an escape. cut says whether it was.
std::string cellString(std::string_view text, size_t maxCharacters, bool& cut) {
  static constexpr std::string_view kEscapedUnderscore = "_x005F_";
  cut = false;
  // Most texts hold no underscore and fit whatever their characters: as they are.
  if (text.size() <= maxCharacters && text.find('_') == std::string_view::npos) return std::string(text);
  std::string out;
  size_t written = 0;
  for (size_t at = 0; at < text.size();) {
    const bool escape = escapeAt(text, at);
    const size_t length = escape ? 1 : std::min(platform::utf8SequenceLength(static_cast<unsigned char>(text[at])),
                                                text.size() - at);
    const size_t characters = escape ? kEscapedUnderscore.size() : 1;
    if (written + characters > maxCharacters) {
      cut = true;
      break;
    }
    if (escape) {
      out += kEscapedUnderscore;
    } else {
      out.append(text.substr(at, length));
    }
    written += characters;
    at += length;
  }
  return out;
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
    // Rows go through a temporary file: without one there is no sheet.
    if (!sheet_) fail(LXW_ERROR_CREATING_TMPFILE);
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
        // NaN and infinities have no place in a workbook: they go as the text the grid shows.
        if (const auto number = table_.number(r, column); number && std::isfinite(number->value)) {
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
  // Written as a string whatever it looks like: "=1+1" is no formula, "_x0041_" no "A".
  void writeText(lxw_row_t row, size_t c, const std::string& text, lxw_format* format) {
    bool cut = false;
    const std::string cell = cellString(text, kMaxCellCharacters, cut);
    if (cut) {
      platform::reportProblem("Excel export to '" + file_.string() + "': the text of row " + std::to_string(row + 1) +
                              ", column " + std::to_string(c + 1) + " is cut to the " +
                              std::to_string(kMaxCellCharacters) + " characters a cell holds");
    }
    check(worksheet_write_string(sheet_, row, static_cast<lxw_col_t>(c), cell.c_str(), format));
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
  // A failure of the file itself leaves with the error number its call left,
  // for writeExcel to say why in the file system's terms; the library's own
  // limits are worded here.
  [[noreturn]] void fail(lxw_error error) const {
    const int errorNumber = errno;
    switch (error) {
      case LXW_ERROR_CREATING_XLSX_FILE:
      case LXW_ERROR_ZIP_FILE_OPERATION:
      case LXW_ERROR_ZIP_FILE_ADD:
      case LXW_ERROR_ZIP_CLOSE:
        throw std::system_error(errorNumber, std::generic_category(), lxw_strerror(error));
      case LXW_ERROR_MEMORY_MALLOC_FAILED:
        throw platform::ExportError(file_, "内存不足");
      case LXW_ERROR_CREATING_TMPFILE:
        throw platform::ExportError(
            file_, "不能在临时文件夹[" + std::filesystem::temp_directory_path().string() + "]中建立临时文件");
      case LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE:
        throw platform::ExportError(file_, "行数或列数超出了Excel工作表的上限(1048576行,16384列)");
      default:
        throw platform::ExportError(file_, std::string("Excel导出程序库报告错误(") + lxw_strerror(error) + ")");
    }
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
