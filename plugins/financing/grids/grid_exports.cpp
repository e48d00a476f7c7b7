// The builder's exports: every row of the grid to a file the user names.
#include <array>
#include <filesystem>

#include "platform/core/format.h"
#include "platform/core/gbk.h"
#include "platform/grid/export_writers.h"
#include "platform/gui/save_dialog.h"
#include "platform/window/dialog_seam.h"
#include "plugins/financing/grids/format_cx_grid.h"

namespace loanwell {
namespace {

using Writer = void (*)(const platform::ExportTable&, const std::filesystem::path&);

struct ExportFormat {
  Writer write;
  const char* extension;  // without the point
};

// By the save dialogs' filter number: Excel (an Office Open XML workbook), HTML, text.
constexpr std::array<ExportFormat, 3> kFormats = {{
    {platform::writeExcel, "xlsx"},
    {platform::writeHtml, "htm"},
    {platform::writeText, "txt"},
}};

// The name as typed, with the format's extension added unless it ends with
// it already: "融资.2026.03" and "report.txt" saved as a workbook are no workbooks by name.
std::filesystem::path withExtension(const std::string& typed, const ExportFormat& format) {
  const std::string extension = std::string(".") + format.extension;
  const bool hasIt = typed.size() > extension.size() &&
                     platform::sameTextAscii(std::string_view(typed).substr(typed.size() - extension.size()), extension);
  return hasIt ? typed : typed + extension;
}

}  // namespace

void TFormatCxGridBase::ExportData() {
  Export("Excel 文档 (*.xlsx)|*.XLSX|HTML 文件 (*.htm)|*.HTM|文本文件 (*.txt)|*.TXT", 0);
}

void TFormatCxGridBase::ExportExcel() { Export("Excel文件 (*.xlsx)|*.xlsx", 1); }

void TFormatCxGridBase::ExportHtml() { Export("Html 文件 (*.htm)|*.htm", 2); }

void TFormatCxGridBase::ExportText() { Export("文本文件 (*.txt)|*.txt", 3); }

void TFormatCxGridBase::Export(const char* filter, int onlyFormat) {
  CheckGrid();
  // The three-format dialog adds no extension: the format is known once the user chose.
  const char* defaultExtension = onlyFormat ? kFormats[static_cast<size_t>(onlyFormat - 1)].extension : "";
  const auto answer = platform::askSaveFileName(grid_, {filter, defaultExtension, {}});
  if (!answer) return;
  const int chosen = onlyFormat ? onlyFormat : answer->filterIndex;
  if (chosen < 1 || chosen > static_cast<int>(kFormats.size())) return;
  const ExportFormat& format = kFormats[static_cast<size_t>(chosen - 1)];
  const std::filesystem::path file = withExtension(answer->fileName, format);
  // A failure leaves as the grid layer's own sentence, which names the file and why.
  format.write(*view_->ExportRows(), file);
  MessageBox(platform::Format("[%s]文件导出成功!", file.string()), platform::MB_ICONINFORMATION);
}

}  // namespace loanwell
