/*
 * Paints a grid's column titles and its row indicator, and turns mouse actions on them into grid
 * actions. One class serves both orientations, and the section painting branches on which it is.
 * Mouse moves set the hovered column, a repaint then shows the filter button there, and a press
 * tests the same button area that was painted. Styles, sort levels and filters are read from the
 * grid at each paint, so the hovered column is the one piece of state added here.
 */
#include "platform/grid/grid_header.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "platform/grid/cell_drawing.h"
#include "platform/grid/data_grid.h"
#include "platform/gui/system_colours.h"

namespace platform {
namespace {

constexpr int kSortMarkWidth = 12;
// An upper limit: the button shrinks in titles too low for it.
constexpr int kFilterButtonWidth = 14;
// The funnel a filtering title shows while the mouse is elsewhere: narrower
// than the button, so a narrow title keeps its caption.
constexpr int kFunnelWidth = 10;

// A small filled triangle pointing up (ascending) or down.
void paintSortMark(QPainter& painter, const QRect& area, bool descending) {
  // Both shapes span three pixels to each side of the centre and two above and below it, so the
  // mark stays in place when the direction flips.
  const int cx = area.center().x(), cy = area.center().y();
  const QPoint up[] = {{cx - 3, cy + 2}, {cx + 3, cy + 2}, {cx, cy - 2}};
  const QPoint down[] = {{cx - 3, cy - 2}, {cx + 3, cy - 2}, {cx, cy + 2}};
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(toQColor(clBtnShadow));
  painter.drawPolygon(descending ? down : up, 3);
  painter.restore();
}

// A funnel in the highlight colour, centred in area.
void paintFunnel(QPainter& painter, const QRect& area) {
  const int cx = area.center().x(), cy = area.center().y();
  // Filled without a pen, a polygon leaves out its right edge: from cx - 4 to cx + 5 it covers
  // nine columns centred on cx, and the stem is one pixel wide.
  const QPoint funnel[] = {{cx - 4, cy - 4}, {cx + 5, cy - 4}, {cx + 1, cy}, {cx + 1, cy + 4}, {cx, cy + 4}, {cx, cy}};
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(toQColor(clHighlight));
  painter.drawPolygon(funnel, 6);
  painter.restore();
}

// A drop-down arrow; a filtering column's shows the funnel instead.
void paintFilterButton(QPainter& painter, const QRect& button, bool filtering) {
  drawBevel(painter, button, true);
  if (filtering) return paintFunnel(painter, button);
  const int cx = button.center().x(), cy = button.center().y();
  const QPoint arrow[] = {{cx - 3, cy - 1}, {cx + 4, cy - 1}, {cx, cy + 3}};
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  painter.drawPolygon(arrow, 3);
  painter.restore();
}

}  // namespace

QRect filterButtonArea(const QRect& title) {
  // Painting and pressing both rely on this, so the visible button and the clickable one agree.
  // For a title 100 wide and 20 high at the origin, the side is min(14, 16) = 14, and the button
  // covers x 84 to 97 and y 3 to 16. At height 16 the side drops to 12.
  const int side = std::min(kFilterButtonWidth, title.height() - 4);
  return {title.right() - side - 1, title.top() + (title.height() - side) / 2, side, side};
}

GridHeader::GridHeader(DataGrid& grid, Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent), grid_(grid) {
  setHighlightSections(false);
  setSectionsClickable(orientation == Qt::Horizontal);
  // The hovered column must follow the mouse with no button held.
  setMouseTracking(true);
}

void GridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
  if (orientation() == Qt::Horizontal) {
    paintTitle(*painter, rect, logicalIndex);
  } else {
    paintIndicator(*painter, rect, logicalIndex);
  }
}

void GridHeader::paintTitle(QPainter& painter, const QRect& rect, int column) const {
  const GridStyle& style = grid_.styles_.title;
  const GridColumn& settings = grid_.model_->column(column);
  if (!style.bitmap.isNull()) {
    // The title's corner is also the offset into the bitmap, so the pattern runs on unbroken from
    // one title to the next instead of restarting in each.
    painter.drawTiledPixmap(rect, QPixmap::fromImage(style.bitmap), rect.topLeft());
  } else {
    painter.fillRect(rect, toQColor(settings.titleColor.value_or(style.color.value_or(clBtnFace))));
  }
  if (grid_.options_.titles3D) {
    drawBevel(painter, rect, true);
  } else {
    painter.setPen(toQColor(grid_.options_.titleLineColor));
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());
  }

  // The marks at the right: the filter button under the mouse (or the funnel
  // of a filtering title), then the sort mark; marksLeft is where they begin.
  const auto& levels = grid_.model_->sort();
  // The column's place in the sort list is its rank; the end iterator means it is not sorted.
  const auto level = std::find_if(levels.begin(), levels.end(), [&](const ColumnSort& s) { return s.column == column; });
  const bool filtering = !grid_.columnFilter(column).empty();
  // QRect's right() is the last pixel inside, so this starts one past it: 100 for a title covering
  // 0 to 99. Each mark then moves it left.
  int marksLeft = rect.right() + 1;
  if (grid_.hasFilterButton(column) && column == hovered_) {
    const QRect button = filterButtonArea(rect);
    paintFilterButton(painter, button, filtering);
    marksLeft = button.left();
  } else if (filtering) {
    const QRect funnel(rect.right() - kFunnelWidth, rect.top(), kFunnelWidth, rect.height());
    paintFunnel(painter, funnel);
    marksLeft = funnel.left();
  }
  if (level != levels.end()) {
    // One pixel separates the mark from what stands to its right. With the button at 84, the mark
    // starts at 84 - 1 - 12 = 71 and covers 71 to 82.
    const QRect mark(marksLeft - 1 - kSortMarkWidth, rect.top(), kSortMarkWidth, rect.height());
    paintSortMark(painter, mark, level->descending);
    // A rank tells something just when several columns sort. It counts from 1 and goes in the
    // upper part of the mark's area: at height 20 the bottom edge moves up by 11, leaving 9
    // pixels.
    if (levels.size() > 1) {
      painter.setPen(toQColor(clBtnShadow));
      painter.setFont(QFont(painter.font().family(), 6));
      painter.drawText(mark.adjusted(0, 0, 0, -rect.height() / 2 - 1), Qt::AlignCenter,
                       QString::number(level - levels.begin() + 1));
    }
    marksLeft = mark.left();
  }

  CanvasFont font = settings.titleFont.value_or(style.font.value_or(CanvasFont{}));
  // A column's own title font keeps its own colour, as in the footer.
  if (style.textColor && !settings.titleFont) font.color = *style.textColor;
  painter.setFont(font.toQFont());
  painter.setPen(toQColor(font.color));
  // The caption keeps its place in the whole title while it clears the marks; else it gives them room.
  QRect textRect = rect;
  // Measured after the font is set, because the painter's metrics decide where the caption ends.
  // With marks from 71 on, a caption reaching 71 or beyond is laid out again in a rectangle ending
  // at 70, where it may be shortened.
  if (cellTextArea(painter.fontMetrics(), rect, settings.caption, settings.titleAlignment).right() >= marksLeft) {
    textRect.setRight(marksLeft - 1);
  }
  drawCellText(painter, textRect, settings.caption, settings.titleAlignment, true);
}

void GridHeader::paintIndicator(QPainter& painter, const QRect& rect, int row) const {
  painter.fillRect(rect, toQColor(grid_.styles_.title.color.value_or(clBtnFace)));
  drawBevel(painter, rect, true);
  // Every row gets the raised background, and the current one also the arrow. The arrow therefore
  // moves only when both the old and the new row are repainted.
  if (row != grid_.currentRow()) return;
  const int cx = rect.center().x(), cy = rect.center().y();
  const QPoint arrow[] = {{cx - 2, cy - 4}, {cx - 2, cy + 4}, {cx + 2, cy}};
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  painter.drawPolygon(arrow, 3);
  painter.restore();
}

void GridHeader::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  // The column is -1 in the indicator, and also to the right of the last title.
  const int column = orientation() == Qt::Horizontal ? logicalIndexAt(at) : -1;
  const QRect title(sectionViewportPosition(column), 0, sectionSize(column), height());
  // The filter button opens its drop-down and neither sorts nor starts a move.
  if (event->button() == Qt::LeftButton && grid_.hasFilterButton(column) && filterButtonArea(title).contains(at)) {
    grid_.showFilterDropDown(column);
  } else {
    QHeaderView::mousePressEvent(event);
  }
  // Sent for each press, including one on the filter button, and after the header or the drop-down
  // has handled it. The position is relative to the viewport, so it is mapped from there.
  const QPoint point = viewport()->mapTo(&grid_, at);
  emit grid_.mousePressed(grid_.hitTest(point), event->button(), event->modifiers());
}

void GridHeader::mouseMoveEvent(QMouseEvent* event) {
  if (orientation() == Qt::Horizontal) hover(logicalIndexAt(event->position().toPoint()));
  QHeaderView::mouseMoveEvent(event);
}

// Takes -1 for no title. Repainting on a change alone keeps mouse moves within a title cheap; the
// whole viewport is repainted because the old title loses its button as the new one gains it.
void GridHeader::hover(int column) {
  if (column == hovered_) return;
  hovered_ = column;
  viewport()->update();
}

void GridHeader::contextMenuEvent(QContextMenuEvent* event) { grid_.showContextMenu(event->globalPos()); }

bool GridHeader::viewportEvent(QEvent* event) {
  // No move event follows once the mouse is outside, so the button would otherwise stay on the
  // last title.
  if (event->type() == QEvent::Leave) hover(-1);
  // Returning true ends the handling here, which keeps the base class from showing a tooltip.
  if (event->type() == QEvent::ToolTip && (orientation() == Qt::Vertical || !grid_.options_.titleHints)) {
    event->ignore();
    return true;
  }
  return QHeaderView::viewportEvent(event);
}

}  // namespace platform
