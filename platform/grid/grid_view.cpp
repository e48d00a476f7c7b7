/*
 * Adapts a Qt table view to serve as either the scrolling body of a grid or the overlay with its
 * frozen columns. A flag chosen at construction separates the roles: the overlay takes no focus
 * and leaves scrolling, row changes and layout to the main view. Most handlers let Qt act first
 * and then tell the grid, which holds the focus state that both views share.
 */
#include "platform/grid/grid_view.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QScrollBar>

#include "platform/grid/data_grid.h"

namespace platform {

GridView::GridView(DataGrid& grid, bool frozenPart, QWidget* parent)
    : QTableView(parent), grid_(grid), frozenPart_(frozenPart) {
  setFrameShape(QFrame::NoFrame);
  setShowGrid(false);
  setWordWrap(false);
  // Scrolling by pixels makes the scroll bar's value a pixel offset, which the correction in
  // scrollTo depends on.
  setHorizontalScrollMode(ScrollPerPixel);
  setVerticalScrollMode(ScrollPerItem);
  setSelectionMode(SingleSelection);
  setEditTriggers(NoEditTriggers);
  setTabKeyNavigation(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  if (frozenPart_) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);
  }
}

void GridView::scrollTo(const QModelIndex& index, ScrollHint hint) {
  // The frozen part follows the main view's rows and never scrolls sideways.
  if (frozenPart_) return;
  QTableView::scrollTo(index, hint);
  if (!index.isValid() || grid_.isFrozen(index.column())) return;
  // A cell must not end up under the frozen columns.
  const int hidden = grid_.frozenWidth() - columnViewportPosition(index.column());
  // With frozen columns 100 wide and the cell at 60, 40 pixels are hidden; scrolling back by 40
  // puts the cell at 100, just clear of them.
  if (hidden > 0) horizontalScrollBar()->setValue(horizontalScrollBar()->value() - hidden);
}

void GridView::mousePressEvent(QMouseEvent* event) {
  // Qt goes first, so the grid handles the press after the view has dealt with the selection.
  QTableView::mousePressEvent(event);
  grid_.handlePress(event, grid_.hitTest(viewport()->mapTo(&grid_, event->position().toPoint())));
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event) {
  QTableView::mouseDoubleClickEvent(event);
  const GridHit hit = grid_.hitTest(viewport()->mapTo(&grid_, event->position().toPoint()));
  if (hit.area == GridArea::Data && event->button() == Qt::LeftButton) emit grid_.cellDoubleClicked(hit.row, hit.column);
}

void GridView::keyPressEvent(QKeyEvent* event) {
  // The event starts out ignored so that a listener can claim the key by accepting it, which skips
  // the view's own handling. An unclaimed key is marked accepted again, the state in which Qt
  // normally delivers it.
  event->ignore();
  emit grid_.keyPressed(event);
  if (event->isAccepted()) return;
  event->accept();
  QTableView::keyPressEvent(event);
}

void GridView::focusInEvent(QFocusEvent* event) {
  QTableView::focusInEvent(event);
  // The flag belongs to the grid, so focus moving between its parts does not count as entering
  // again.
  if (!grid_.focusInside_) {
    grid_.focusInside_ = true;
    emit grid_.focusEntered();
  }
  grid_.repaintAll();
}

void GridView::focusOutEvent(QFocusEvent* event) {
  QTableView::focusOutEvent(event);
  const QWidget* next = QApplication::focusWidget();
  // Focus passing to a widget inside the grid is not a departure; no focus widget at all is.
  if (grid_.focusInside_ && !(next && grid_.isAncestorOf(next))) {
    grid_.focusInside_ = false;
    emit grid_.focusLeft();
  }
  grid_.repaintAll();
}

void GridView::contextMenuEvent(QContextMenuEvent* event) { grid_.showContextMenu(event->globalPos()); }

void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  if (frozenPart_) return;
  // Moving sideways within a row changes the current cell but is not reported as a row change.
  if (current.row() != previous.row()) grid_.currentRowMoved(current.row());
  grid_.repaintAll();
}

void GridView::resizeEvent(QResizeEvent* event) {
  QTableView::resizeEvent(event);
  if (!frozenPart_) grid_.fitColumns();
}

void GridView::updateGeometries() {
  QTableView::updateGeometries();
  // Runs after Qt has laid out the headers and scroll bars, whose places the overlay has to match.
  if (!frozenPart_) grid_.placeFrozen();
}

}  // namespace platform
