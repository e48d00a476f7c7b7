#pragma once
// The table view inside a data grid, and the overlay that shows its frozen
// columns: both hand presses, keys, focus and context menus to the grid.
#include <QTableView>

namespace platform {

class DataGrid;

class GridView : public QTableView {
  Q_OBJECT
 public:
  // The frozen overlay shows the same rows; it keeps no cursor of its own.
  GridView(DataGrid& grid, bool frozenPart, QWidget* parent);

  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void resizeEvent(QResizeEvent* event) override;
  void updateGeometries() override;

 private:
  DataGrid& grid_;
  const bool frozenPart_;
};

}  // namespace platform
