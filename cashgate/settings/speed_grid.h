#pragma once
// The speed test's table: seven columns of texts under a teal title row,
// rows white and light grey in turn, and each state in its own colour.
#include <QTableWidget>
#include <span>
#include <string>

#include "platform/core/colour.h"

namespace cashgate {

class SpeedGrid : public QTableWidget {
  Q_OBJECT
 public:
  explicit SpeedGrid(QWidget* parent = nullptr);

  void setRowTexts(int row, std::span<const std::string> texts);

  // The colour a cell's text is drawn in.
  static platform::TColor TextColour(const std::string& text);
  // The background of a row that is not selected (0 is the first data row).
  static platform::TColor RowColour(int row);
};

}  // namespace cashgate
