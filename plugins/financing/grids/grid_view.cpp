#include "plugins/financing/grids/grid_view.h"

#include <exception>

#include "platform/grid/grid_printer.h"
#include "platform/grid/print_preview.h"

namespace loanwell {

std::unique_ptr<platform::ExportTable> TDataGridView::ExportRows() const {
  return std::make_unique<platform::GridExportTable>(grid_);
}

void TDataGridView::PrintPreview(const std::string& title) {
  platform::GridPrinter printer(grid_);
  printer.header.centre = title;
  printer.footer.centre = "第 &[Page] 页";
  // The preview paints from inside its own events: an error leaves only after it closed.
  std::exception_ptr failed;
  platform::showPrintPreview(&grid_, [&](QPrinter& target) {
    try {
      printer.print(target);
    } catch (...) {
      failed = std::current_exception();
    }
  });
  if (failed) std::rethrow_exception(failed);
}

}  // namespace loanwell
