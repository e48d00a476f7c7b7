/*
 * Shows a lookup list as a grid in a popup frame beside its owner and reports the row the user
 * takes. The constructor turns the settings into grid options, columns and a dataset once; the
 * width, the header height and the Tab rule are read again from the same settings object at each
 * use, so it must outlive the popup. Clicks and keys meet in OnChoose, and after a choice the
 * closing is left to that callback.
 */
#include "controls/lookup_combo/lookup_popup.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QSizeGrip>
#include <QTableView>

#include "platform/gui/image_file.h"
#include "platform/gui/system_colours.h"
#include "platform/grid/data_grid.h"

namespace {

constexpr int kVisibleRows = 8;
constexpr int kRowHeight = 20;
constexpr int kDefaultColumnWidth = 80;

}  // namespace

TLookupPopup::TLookupPopup(const TLookupComboProperties& properties, QWidget* owner)
    : QFrame(owner, Qt::Popup), properties_(properties), owner_(owner), grid_(new platform::DataGrid(this)) {
  setFrameShape(QFrame::Box);
  setLineWidth(1);
  platform::GridOptions options;
  options.rowHeight = kRowHeight;
  options.titleHeight = properties.ShowHeader ? kRowHeight : 0;
  options.selection = platform::SelectionMode::Row;
  options.sortOnTitleClick = false;
  options.columnMove = false;
  options.verticalLines = false;
  options.titles3D = false;
  grid_->setOptions(options);
  std::vector<platform::GridColumn> columns;
  for (const TLookupListColumn& listColumn : properties.ListColumns) {
    platform::GridColumn column;
    column.fieldName = listColumn.fieldName;
    column.caption = listColumn.caption;
    // minWidth wins over a smaller width: 100 and 60 give 100, while no width and a minWidth of 0
    // give 80.
    column.width = std::max(listColumn.minWidth, listColumn.width.value_or(kDefaultColumnWidth));
    column.titleButton = false;
    columns.push_back(std::move(column));
  }
  grid_->setColumns(std::move(columns));
  grid_->setDataSet(properties.ListSource);
  grid_->setCellPaintHook([this](platform::CellPaint& cell) { paintImage(cell); });
  // Keys go to the focused view, not to this frame, so they are caught there; open() gives the
  // view the focus.
  grid_->view()->installEventFilter(this);
  connect(grid_, &platform::DataGrid::cellClicked, this, [this](int row, int) {
    if (OnChoose) OnChoose(row, false);
  });
  if (properties.DropDownSizeable) grip_ = new QSizeGrip(this);
}

void TLookupPopup::open(int row) {
  int width = properties_.DropDownWidth > 0 ? properties_.DropDownWidth : owner_->width();
  // An empty list still gets the height of one row.
  const int rows = std::min(kVisibleRows, std::max(1, grid_->rowCount()));
  // Three rows with header and grip take 60 + 20 + 4 + 8 = 92 pixels.
  const int height = rows * kRowHeight + (properties_.ShowHeader ? kRowHeight : 0) + 4 + (grip_ ? 8 : 0);
  QPoint at = owner_->mapToGlobal(QPoint(0, owner_->height()));
  if (QScreen* screen = QGuiApplication::screenAt(at)) {
    const QRect area = screen->availableGeometry();
    // Flips above the owner when the bottom edge would leave the screen.
    if (at.y() + height > area.bottom()) at.setY(owner_->mapToGlobal(QPoint(0, 0)).y() - height);
    width = std::min(width, area.width());
    // QRect::right() is the last pixel inside, hence the + 1: right 1919 and width 200 give x
    // 1720.
    if (at.x() + width > area.right()) at.setX(area.right() - width + 1);
  }
  setGeometry(QRect(at, QSize(width, height)));
  // Pictures are cached by row number, and a number may stand for another record by the next
  // opening.
  pictures_.clear();
  if (row >= 0) grid_->setCurrentRow(row);
  show();
  grid_->view()->setFocus();
}

bool TLookupPopup::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_->view() && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        if (OnChoose && grid_->currentRow() >= 0) OnChoose(grid_->currentRow(), false);
        return true;
      case Qt::Key_Tab:
        if (properties_.PostPopupValueOnTab && OnChoose && grid_->currentRow() >= 0) OnChoose(grid_->currentRow(), true);
        else close();
        // Returning true keeps the key from the grid, whether or not a row was taken.
        return true;
      case Qt::Key_Escape:
        close();
        return true;
      default: break;
    }
  }
  return QFrame::eventFilter(watched, event);
}

void TLookupPopup::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  const QRect inside = contentsRect();
  // The 8 pixels left free for the grip are those open() added to the height.
  grid_->setGeometry(inside.adjusted(0, 0, 0, grip_ ? -8 : 0));
  if (grip_) grip_->setGeometry(inside.right() - 11, inside.bottom() - 11, 12, 12);
}

void TLookupPopup::paintImage(platform::CellPaint& cell) {
  const auto& columns = properties_.ListColumns;
  if (cell.column < 0 || cell.column >= static_cast<int>(columns.size()) || !columns[static_cast<size_t>(cell.column)].image) return;
  auto found = pictures_.find(cell.row);
  if (found == pictures_.end()) {
    QImage picture;
    try {
      picture = platform::decodeJpeg(grid_->storedText(cell.row, cell.column));
    } catch (const platform::ImageFileError&) {
      // A blob that is no picture shows as an empty cell.
    }
    // A failed decode is stored too, as a null image, so repaints don't try it again.
    found = pictures_.emplace(cell.row, picture).first;
  }
  cell.painter->fillRect(cell.rect, platform::toQColor(cell.background));
  if (!found->second.isNull()) cell.painter->drawImage(cell.rect.adjusted(1, 1, -1, -1), found->second);
  cell.handled = true;
}
