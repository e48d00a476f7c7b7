/*
 * Paints a strip of cells aligned with the grid's columns, and reports mouse presses on it in the
 * grid's terms. It keeps no copy of what it shows: each paint reads styles, options, column
 * positions and texts afresh from the grid. Both handlers convert between this widget's
 * coordinates and the grid's.
 */
#include "platform/grid/grid_footer.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTableView>

#include "platform/grid/cell_drawing.h"
#include "platform/grid/data_grid.h"
#include "platform/gui/system_colours.h"

namespace platform {

GridFooter::GridFooter(DataGrid& grid) : QWidget(&grid), grid_(grid) {}

void GridFooter::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const GridStyle& style = grid_.styles_.footer;
  const GridOptions& options = grid_.options_;
  if (!style.bitmap.isNull()) {
    painter.drawTiledPixmap(rect(), QPixmap::fromImage(style.bitmap));
  } else {
    painter.fillRect(rect(), toQColor(style.color.value_or(clBtnFace)));
  }
  // Column positions count from the grid's viewport, so its left edge is first brought into this
  // widget's coordinates. With the viewport at 12 and the footer at 2, a column at 30 is painted
  // at 40.
  const int left = grid_.viewportLeft() - x();
  const int frozenRight = left + grid_.frozenWidth();
  // Scrolled cells first, so the frozen ones cover what slides under them.
  for (const bool frozenPass : {false, true}) {
    for (int column = 0; column < grid_.columnCount(); ++column) {
      if (grid_.isFrozen(column) != frozenPass) continue;
      const int x = grid_.columnX(column);
      if (x < 0) continue;
      const QRect cell(left + x, 0, grid_.view()->columnWidth(column), height());
      painter.save();
      if (!frozenPass) painter.setClipRect(QRect(frozenRight, 0, width(), height()));
      if (frozenPass) painter.fillRect(cell, toQColor(style.color.value_or(clBtnFace)));
      const GridColumn& settings = grid_.column(column);
      CanvasFont font = settings.footer.font.value_or(style.font.value_or(CanvasFont{}));
      // A column's own footer font keeps its own colour; the style's text colour applies just to
      // columns without one.
      if (style.textColor && !settings.footer.font) font.color = *style.textColor;
      painter.setFont(font.toQFont());
      painter.setPen(toQColor(font.color));
      drawCellText(painter, cell, grid_.footerText(column), settings.footer.alignment, options.endEllipsis);
      painter.setPen(toQColor(options.dataLineColor));
      if (options.verticalLines) painter.drawLine(cell.topRight(), cell.bottomRight());
      painter.restore();
    }
  }
  // Drawn last, since the cell backgrounds would otherwise cover it.
  painter.setPen(toQColor(options.dataLineColor));
  painter.drawLine(0, 0, width(), 0);
}

void GridFooter::mousePressEvent(QMouseEvent* event) {
  const QPoint point = mapTo(&grid_, event->position().toPoint());
  emit grid_.mousePressed(grid_.hitTest(point), event->button(), event->modifiers());
}

}  // namespace platform
