// The builder's exports: every row of the grid to a file the user names.
#include <array>
#include <filesystem>

#include "platform/core/format.h"
#include "platform/grid/export_writers.h"
#include "platform/gui/save_dialog.h"
#include "platform/window/dialog_seam.h"
#include "plugins/financing/grids/format_cx_grid.h"

namespace loanwell {
namespace {

using Writer = void (*)(const platform::ExportTable&, const std::filesystem::path&);
// By the save dialog's filter number: Excel, HTML, text.
constexpr std::array<Writer, 3> kWriters = {platform::writeExcel, platform::writeHtml, platform::writeText};

}  // namespace

void TFormatCxGridBase::ExportData() {
  Export("Excel 文档 (*.xls)|*.XLS|HTML 文件 (*.htm)|*.HTM|文本文件 (*.txt)|*.TXT", "", 0);
}

void TFormatCxGridBase::ExportExcel() { Export("Excel文件 (*.xls)|*.xls", "XLS", 1); }

void TFormatCxGridBase::ExportHtml() { Export("Html 文件 (*.htm)|*.htm", "HTM", 2); }

void TFormatCxGridBase::ExportText() { Export("文本文件 (*.txt)|*.txt", "TXT", 3); }

void TFormatCxGridBase::Export(const char* filter, const char* defaultExtension, int onlyFormat) {
  CheckGrid();
  const auto answer = platform::askSaveFileName(grid_, {filter, defaultExtension, {}});
  if (!answer) return;
  const int format = onlyFormat ? onlyFormat : answer->filterIndex;
  if (format < 1 || format > static_cast<int>(kWriters.size())) return;
  kWriters[static_cast<size_t>(format - 1)](*view_->ExportRows(), answer->fileName);
  MessageBox(platform::Format("[%s]文件导出成功!", answer->fileName), platform::MB_ICONINFORMATION);
}

}  // namespace loanwell
