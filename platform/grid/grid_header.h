#pragma once
// The title row of a data grid (its colours, fonts, sort marks and hints),
// and the indicator column that marks the current row.
#include <QHeaderView>

namespace platform {

class DataGrid;

// Where a title's filter button lies: a square at its right.
QRect filterButtonArea(const QRect& title);

class GridHeader : public QHeaderView {
  Q_OBJECT
 public:
  GridHeader(DataGrid& grid, Qt::Orientation orientation, QWidget* parent);

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool viewportEvent(QEvent* event) override;

 private:
  // A title shows its filter button while the mouse is over it, and a
  // filtering title a funnel the rest of the time, narrower than the button,
  // so a narrow title keeps its whole caption.
  void paintTitle(QPainter& painter, const QRect& rect, int column) const;
  void paintIndicator(QPainter& painter, const QRect& rect, int row) const;
  void hover(int column);

  DataGrid& grid_;
  int hovered_ = -1;
};

}  // namespace platform
