#pragma once
// The footer row of a data grid: one cell under each shown column, moving
// and resizing with it.
#include <QWidget>

namespace platform {

class DataGrid;

class GridFooter : public QWidget {
  Q_OBJECT
 public:
  explicit GridFooter(DataGrid& grid);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  DataGrid& grid_;
};

}  // namespace platform
