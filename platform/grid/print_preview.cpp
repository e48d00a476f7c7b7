/*
 * Hands the painting callback to the installed handler when there is one, else to a modal Qt
 * dialog; the handler sits in one function-local static, so a replacement lasts until the next.
 */
#include "platform/grid/print_preview.h"

#include <QPrintPreviewDialog>

namespace platform {
namespace {

PrintPreviewHandler& handler() {
  static PrintPreviewHandler installed;
  return installed;
}

}  // namespace

void showPrintPreview(QWidget* parent, const PrintPainter& paint) {
  if (handler()) {
    handler()(paint);
    return;
  }
  QPrintPreviewDialog dialog(parent);
  // The reference to paint stays valid because exec() returns before this function does.
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&paint](QPrinter* printer) { paint(*printer); });
  dialog.exec();
}

void setPrintPreviewHandler(PrintPreviewHandler replacement) { handler() = std::move(replacement); }

}  // namespace platform
