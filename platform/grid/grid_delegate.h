#pragma once
// Draws the data cells of a data grid: colours by the grid's rules, then the
// drawing hook, then the cell by its column's kind, then the grid lines.
#include <QAbstractItemDelegate>
#include <QFont>
#include <optional>

#include "platform/gui/canvas_font.h"

namespace platform {

class DataGrid;

class GridDelegate : public QAbstractItemDelegate {
  Q_OBJECT
 public:
  explicit GridDelegate(DataGrid& grid);

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  // Making a font for every cell costs more than drawing it.
  const QFont& qfont(const CanvasFont& font) const;

  DataGrid& grid_;
  mutable std::optional<CanvasFont> fontKey_;
  mutable QFont font_;
};

}  // namespace platform
