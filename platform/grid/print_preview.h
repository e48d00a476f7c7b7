#pragma once
// The print preview the user prints from. Tests replace it, so none waits
// on a modal window.
#include <QPrinter>
#include <functional>

class QWidget;

namespace platform {

using PrintPainter = std::function<void(QPrinter&)>;
using PrintPreviewHandler = std::function<void(const PrintPainter& paint)>;

// Shows the preview of what paint draws, modally.
void showPrintPreview(QWidget* parent, const PrintPainter& paint);
// Replaces the preview (nullptr restores it).
void setPrintPreviewHandler(PrintPreviewHandler handler);

}  // namespace platform
