#pragma once
// The shell gallery's way of laying windows out on a sheet.
#include <QImage>
#include <string>
#include <utility>
#include <vector>

class QWidget;

namespace gallery {

// The window as it shows on screen.
QImage grabbed(QWidget& window);
// Pictures in a grid, each under its caption.
QImage sheetOf(const std::vector<std::pair<std::string, QImage>>& pictures, int columns);

}  // namespace gallery
