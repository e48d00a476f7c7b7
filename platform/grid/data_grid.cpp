/*
 * Shows a dataset as a table built from several widgets: a main view, an overlay view for the
 * frozen columns, a footer and a separate horizontal scroll bar. The model holds columns, sort and
 * filters, while the main header is the authority on order, visibility and current widths;
 * syncFrozen copies these to the overlay. followCursor carries the dataset's cursor to the view
 * and currentRowMoved carries the view's row back, with syncing_ stopping the echo. Changes to
 * columns or options go to the model or header first, then through dropUnseenFilters, syncFrozen
 * and fitColumns as needed, since those read the new state.
 */
#include "platform/grid/data_grid.h"

#include <QApplication>
#include <QMenu>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>

#include "platform/core/gbk.h"
#include "platform/grid/cell_drawing.h"
#include "platform/grid/filter_drop_down.h"
#include "platform/grid/grid_delegate.h"
#include "platform/grid/grid_footer.h"
#include "platform/grid/grid_header.h"
#include "platform/grid/grid_view.h"
#include "platform/gui/open_url.h"
#include "platform/gui/system_colours.h"

namespace platform {
namespace {

constexpr int kIndicatorWidth = 12;

// Marks the grid's own resizes (fitting, hiding, syncing the frozen part),
// which are not the user's and must not be reported or stored as widths.
class InternalResize {
 public:
  explicit InternalResize(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
  ~InternalResize() { flag_ = old_; }
  InternalResize(const InternalResize&) = delete;
  InternalResize& operator=(const InternalResize&) = delete;

 private:
  bool& flag_;
  // The earlier value is put back rather than false because guards nest: applyColumns holds one
  // while syncFrozen and fitColumns take their own, and the outer one must still count when they
  // are done.
  bool old_;
};

}  // namespace

DataGrid::DataGrid(QWidget* parent)
    : QFrame(parent),
      model_(new DataSetModel(this)),
      view_(new GridView(*this, false, this)),
      header_(new GridHeader(*this, Qt::Horizontal, view_)),
      indicator_(new GridHeader(*this, Qt::Vertical, view_)),
      delegate_(new GridDelegate(*this)),
      frozenView_(new GridView(*this, true, view_)),
      footer_(new GridFooter(*this)),
      hbar_(new QScrollBar(Qt::Horizontal, this)) {
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(1);
  // Focus given to the grid goes to the main view, which handles the keyboard.
  setFocusProxy(view_);

  view_->setHorizontalHeader(header_);
  view_->setVerticalHeader(indicator_);
  view_->setModel(model_);
  view_->setItemDelegate(delegate_);

  auto* frozenHeader = new GridHeader(*this, Qt::Horizontal, frozenView_);
  frozenView_->setHorizontalHeader(frozenHeader);
  frozenView_->setItemDelegate(delegate_);
  frozenView_->verticalHeader()->hide();
  // The overlay has no model yet; syncFrozen gives it one when columns are first frozen.
  frozenView_->hide();
  footer_->hide();
  hbar_->setRange(0, 0);
  hbar_->hide();

  connect(model_, &DataSetModel::cursorMoved, this, &DataGrid::followCursor);
  connect(model_, &DataSetModel::footerChanged, footer_, qOverload<>(&QWidget::update));
  connect(model_, &DataSetModel::filterChanged, this, &DataGrid::columnFilterChanged);
  connect(header_, &QHeaderView::sectionResized, this,
          [this](int column, int, int width) { noteSectionResized(column, width); });
  // Freezing goes by place, so a moved title can change which columns are frozen. The overlay is
  // brought in line before listeners hear of the move.
  connect(header_, &QHeaderView::sectionMoved, this, [this](int column, int, int place) {
    syncFrozen();
    footer_->update();
    emit columnMoved(column, place);
  });
  // A drag on a frozen title is handed to the main header, whose own signal then stores and
  // reports it. Resizes that syncFrozen makes on the overlay carry the guard and are not sent
  // back.
  connect(frozenHeader, &QHeaderView::sectionResized, this, [this](int column, int, int width) {
    if (!internalResize_) header_->resizeSection(column, width);
  });
  for (QHeaderView* titles : {static_cast<QHeaderView*>(header_), static_cast<QHeaderView*>(frozenHeader)}) {
    connect(titles, &QHeaderView::sectionClicked, this,
            [this](int column) { titleClick(column, QApplication::keyboardModifiers()); });
  }
  // The two vertical bars drive each other. This comes to rest because a scroll bar set to the
  // value it already has sends no signal.
  connect(view_->verticalScrollBar(), &QScrollBar::valueChanged, frozenView_->verticalScrollBar(), &QScrollBar::setValue);
  connect(frozenView_->verticalScrollBar(), &QScrollBar::valueChanged, view_->verticalScrollBar(), &QScrollBar::setValue);
  // The view's own horizontal bar stays hidden: ours lies below the footer.
  QScrollBar* viewBar = view_->horizontalScrollBar();
  // The range decides whether the grid's own bar is needed at all, so a new range also means a new
  // layout.
  connect(viewBar, &QScrollBar::rangeChanged, this, [this, viewBar](int min, int max) {
    hbar_->setRange(min, max);
    hbar_->setPageStep(viewBar->pageStep());
    hbar_->setSingleStep(viewBar->singleStep());
    layoutParts();
  });
  connect(viewBar, &QScrollBar::valueChanged, this, [this](int value) {
    hbar_->setValue(value);
    footer_->update();
  });
  connect(hbar_, &QScrollBar::valueChanged, viewBar, &QScrollBar::setValue);
  connect(view_, &QAbstractItemView::clicked, this,
          [this](const QModelIndex& index) { emit cellClicked(index.row(), index.column()); });
  connect(frozenView_, &QAbstractItemView::clicked, this,
          [this](const QModelIndex& index) { emit cellClicked(index.row(), index.column()); });
  applyOptions();
}

// The view goes first, while the grid is whole: the base class would take it
// down later, and its loss of focus would then reach a grid that is half gone.
DataGrid::~DataGrid() { delete view_; }

void DataGrid::setDataSet(DataSet* ds) { model_->setDataSet(ds); }

DataSet* DataGrid::dataSet() const { return model_->dataSet(); }

void DataGrid::setColumns(std::vector<GridColumn> columns) {
  model_->setColumns(std::move(columns));
  applyColumns();
}

const std::vector<GridColumn>& DataGrid::columns() const { return model_->columns(); }

int DataGrid::columnCount() const { return model_->columnCount(); }

const GridColumn& DataGrid::column(int column) const { return model_->column(column); }

void DataGrid::setColumn(int column, GridColumn settings) {
  // Read before the move below, which leaves settings without dependable contents.
  const int width = settings.width;
  const bool visible = settings.visible;
  model_->setColumn(column, std::move(settings));
  {
    InternalResize internal(internalResize_);
    header_->resizeSection(column, width);
    header_->setSectionHidden(column, !visible);
  }
  // This has to follow the header changes, because showsFilter asks the header whether the column
  // is hidden and how wide it is.
  dropUnseenFilters();
  syncFrozen();
  fitColumns();
  repaintAll();
}

// Hiding makes the header report a resize to 0. The guard keeps that 0 from being stored as the
// column's width, and listeners get one columnResized at the end instead, with 0 standing for
// hidden.
void DataGrid::setColumnVisible(int column, bool visible) {
  model_->noteColumnVisible(column, visible);
  {
    InternalResize internal(internalResize_);
    header_->setSectionHidden(column, !visible);
  }
  dropUnseenFilters();
  syncFrozen();
  fitColumns();
  footer_->update();
  emit columnResized(column, visible ? header_->sectionSize(column) : 0);
}

void DataGrid::setColumnWidth(int column, int width) {
  // Noted here as well as in noteSectionResized, because the header sends no signal when the
  // column is hidden or already has this width. With autoWidth on, fitColumns then treats the
  // width as a share rather than as pixels.
  model_->noteColumnWidth(column, width);
  header_->resizeSection(column, width);
  fitColumns();
}

// The header moves sections by place, so the column number is first turned into its present place.
void DataGrid::moveColumn(int column, int place) { header_->moveSection(header_->visualIndex(column), place); }

// Gives the first match when several columns show the same field, and -1 when none does.
int DataGrid::columnOfField(std::string_view fieldName) const {
  const auto& list = columns();
  for (size_t i = 0; i < list.size(); ++i) {
    if (sameTextAscii(list[i].fieldName, fieldName)) return static_cast<int>(i);
  }
  return -1;
}

std::vector<ColumnLayout> DataGrid::layout() const {
  std::vector<ColumnLayout> out;
  for (int place = 0; place < columnCount(); ++place) {
    const int logical = header_->logicalIndex(place);
    const GridColumn& settings = column(logical);
    const bool visible = !header_->isSectionHidden(logical);
    // The header reports 0 for a hidden section, so the width from the settings is given instead
    // and is there when the column is shown again.
    out.push_back({logical, settings.fieldName, settings.caption, visible ? header_->sectionSize(logical) : settings.width,
                   visible});
  }
  return out;
}

void DataGrid::setOptions(const GridOptions& options) {
  options_ = options;
  // Must come after options_ is replaced: with columnFilter now off, no column has a filter button
  // and the filters still set are cleared.
  dropUnseenFilters();
  applyOptions();
}

void DataGrid::setStyles(const GridStyles& styles) {
  styles_ = styles;
  QPalette palette = view_->viewport()->palette();
  palette.setColor(QPalette::Base, toQColor(styles_.background.color.value_or(clWindow)));
  view_->viewport()->setPalette(palette);
  // The overlay lies on top of the main view, so it needs the same background to pass for part of
  // it.
  frozenView_->viewport()->setPalette(palette);
  // The title row beyond the last title, else the colour of whatever holds the grid.
  QPalette titles = header_->palette();
  const QColor titleColour = toQColor(styles_.title.color.value_or(clBtnFace));
  for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::Base})
    titles.setColor(role, titleColour);
  header_->setPalette(titles);
  repaintAll();
}

void DataGrid::setFrozenColumns(int count) {
  // Counts places, hidden columns included: with 2 frozen and the first column hidden, only the
  // second one shows in the overlay. A negative count becomes 0, which hides the overlay.
  frozen_ = std::max(0, count);
  syncFrozen();
}

void DataGrid::setSort(std::vector<ColumnSort> levels) {
  model_->setSort(std::move(levels));
  repaintAll();
}

const std::vector<ColumnSort>& DataGrid::sort() const { return model_->sort(); }

void DataGrid::setColumnFilter(int column, std::vector<std::string> texts) {
  // A column that shows no filter button takes no filter, otherwise rows would be missing with
  // nothing in the titles to bring them back.
  if (!showsFilter(column)) texts.clear();
  model_->setColumnFilter(column, std::move(texts));
  repaintAll();
}

const std::vector<std::string>& DataGrid::columnFilter(int column) const { return model_->columnFilter(column); }

void DataGrid::clearColumnFilters() {
  model_->clearFilters();
  repaintAll();
}

bool DataGrid::hasFilterButton(int column) const {
  return options_.columnFilter && column >= 0 && column < columnCount() && this->column(column).filterable;
}

QRect DataGrid::filterButtonRect(int column) const {
  const int x = columnX(column);
  // Empty when the column has no button, is hidden or the title row is off. The area is worked out
  // in the header's viewport and then moved to the grid's coordinates.
  if (!hasFilterButton(column) || x < 0 || !header_->isVisible()) return {};
  const QRect title(x, 0, header_->sectionSize(column), header_->height());
  return filterButtonArea(title).translated(header_->viewport()->mapTo(this, QPoint(0, 0)));
}

FilterDropDown* DataGrid::showFilterDropDown(int column) {
  if (!hasFilterButton(column)) return nullptr;
  auto* dropDown = new FilterDropDown(model_->filterChoices(column), columnFilter(column),
                                      [grid = QPointer<DataGrid>(this), column](std::vector<std::string> texts) {
                                        if (grid) grid->setColumnFilter(column, std::move(texts));
                                      },
                                      this);
  const QRect button = filterButtonRect(column);
  // A column scrolled partly out on the left would place the list outside the grid, so it starts
  // no further left than the grid's edge. The list is at least 180 wide: a column of 90 gets 180,
  // one of 240 gets 240.
  const int left = std::max(0, columnX(column) + viewportLeft());
  dropDown->resize(std::max(180, header_->sectionSize(column)), 260);
  dropDown->move(mapToGlobal(QPoint(left, button.isEmpty() ? 0 : button.bottom() + 2)));
  dropDown->show();
  return dropDown;
}

void DataGrid::setCellPaintHook(CellPaintHook hook) {
  paintHook_ = std::move(hook);
  repaintAll();
}

void DataGrid::setCellPaintedHook(CellPaintHook hook) {
  paintedHook_ = std::move(hook);
  repaintAll();
}

int DataGrid::rowCount() const { return model_->rowCount(); }

int DataGrid::currentRow() const { return view_->currentIndex().row(); }

int DataGrid::currentColumn() const { return view_->currentIndex().column(); }

// A row out of range is ignored. The current column is kept; without one, the column in the first
// place is taken.
void DataGrid::setCurrentRow(int row) {
  if (row < 0 || row >= rowCount()) return;
  int column = currentColumn();
  if (column < 0) column = header_->logicalIndex(0);
  const QModelIndex index = model_->index(row, std::max(column, 0));
  view_->setCurrentIndex(index);
  view_->scrollTo(index);
}

std::string DataGrid::cellText(int row, int column) const { return model_->text(row, column); }

std::string DataGrid::storedText(int row, int column) const { return model_->storedText(row, column); }

std::string DataGrid::footerText(int column) const { return model_->footerText(column); }

bool DataGrid::toggleCheck(int row, int column) {
  // A refused write ends here as a log line and false, since handlePress calls this from a mouse
  // event and Qt's event handling is no place for an exception to pass through.
  try {
    return model_->toggleCheck(row, column);
  } catch (const DataSetError& error) {
    qWarning("check box not written: %s", error.what());
    return false;
  }
}

// Takes a point in the grid's coordinates and tries footer, titles, indicator and cells in that
// order. A point in none of them, or below the last row, gives the default hit. To the right of
// the last column the area is Data with column -1, so callers must check the column too.
GridHit DataGrid::hitTest(QPoint point) const {
  GridHit hit;
  if (footer_->isVisible() && footer_->geometry().contains(point)) {
    hit.area = GridArea::Footer;
    hit.column = columnAtViewportX(point.x() - viewportLeft());
    return hit;
  }
  const QPoint inView = view_->mapFrom(this, point);
  if (header_->isVisible() && header_->geometry().contains(inView)) {
    hit.area = GridArea::Title;
    hit.column = columnAtViewportX(inView.x() - header_->x());
    return hit;
  }
  if (indicator_->isVisible() && indicator_->geometry().contains(inView)) {
    hit.area = GridArea::Indicator;
    hit.row = view_->rowAt(inView.y() - indicator_->y());
    return hit;
  }
  const QRect viewport = view_->viewport()->geometry();
  if (!viewport.contains(inView)) return hit;
  const QPoint inViewport = inView - viewport.topLeft();
  hit.row = view_->rowAt(inViewport.y());
  if (hit.row < 0) return hit;
  hit.area = GridArea::Data;
  hit.column = columnAtViewportX(inViewport.x());
  if (hit.column >= 0 && column(hit.column).kind == ColumnKind::EditButton) {
    // cellRect answers in the grid's coordinates, the same as point, so the two can be compared
    // directly.
    hit.onButton = editButtonRect(cellRect(hit.row, hit.column), column(hit.column).buttonFullWidth).contains(point);
  }
  return hit;
}

QRect DataGrid::cellRect(int row, int column) const {
  const int x = columnX(column);
  if (x < 0 || row < 0 || row >= rowCount()) return {};
  const QRect inViewport(x, view_->rowViewportPosition(row), view_->columnWidth(column), view_->rowHeight(row));
  return inViewport.translated(view_->viewport()->mapTo(this, QPoint(0, 0)));
}

// Calls nest, and only the first one switches painting off.
void DataGrid::beginUpdate() {
  if (updateDepth_++ == 0) setUpdatesEnabled(false);
}

void DataGrid::endUpdate() {
  // An endUpdate without a beginUpdate does nothing. After two beginUpdate calls the first
  // endUpdate lowers the depth to 1 and returns; the second turns painting on again and repaints.
  if (updateDepth_ == 0 || --updateDepth_ > 0) return;
  setUpdatesEnabled(true);
  repaintAll();
}

QTableView* DataGrid::view() const { return view_; }

void DataGrid::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  layoutParts();
}

bool DataGrid::hasFocusInside() const { return focusInside_; }

bool DataGrid::showsFilter(int column) const {
  // The width counts as well, because a title can be dragged down to 0 without being marked
  // hidden.
  return hasFilterButton(column) && !header_->isSectionHidden(column) && header_->sectionSize(column) > 0;
}

void DataGrid::dropUnseenFilters() {
  for (int column = 0; column < columnCount(); ++column) {
    if (!columnFilter(column).empty() && !showsFilter(column)) model_->setColumnFilter(column, {});
  }
}

bool DataGrid::isFrozen(int column) const { return frozen_ > 0 && header_->visualIndex(column) < frozen_; }

int DataGrid::frozenWidth() const {
  int width = 0;
  // Hidden columns add 0. The count is limited because frozen_ may be larger than the number of
  // columns.
  for (int place = 0; place < std::min(frozen_, columnCount()); ++place) width += header_->sectionSize(header_->logicalIndex(place));
  return width;
}

// The column's left edge in the main viewport, or -1 when it is hidden or does not exist. Frozen
// columns use their plain position since they do not scroll; with a frozen column of 60 and a
// scroll offset of 50, the next column starts at 60 - 50 = 10, underneath the overlay.
int DataGrid::columnX(int column) const {
  if (column < 0 || column >= columnCount() || header_->isSectionHidden(column)) return -1;
  return isFrozen(column) ? header_->sectionPosition(column) : header_->sectionViewportPosition(column);
}

int DataGrid::columnAtViewportX(int x) const {
  if (x < 0) return -1;
  // Over the frozen strip the header would name the scrolled column beneath it. With a frozen
  // column of 60, a next one of 80 and an offset of 50, x = 30 is the frozen column, though the
  // header would look at position 80 and give the next one.
  if (x < frozenWidth()) {
    for (int place = 0; place < frozen_; ++place) {
      const int column = header_->logicalIndex(place);
      const int left = header_->sectionPosition(column);
      if (!header_->isSectionHidden(column) && x >= left && x < left + header_->sectionSize(column)) return column;
    }
    return -1;
  }
  return header_->logicalIndexAt(x);
}

int DataGrid::viewportLeft() const { return view_->viewport()->mapTo(this, QPoint(0, 0)).x(); }

void DataGrid::applyOptions() {
  for (QHeaderView* rows : {view_->verticalHeader(), frozenView_->verticalHeader()}) {
    // Lowered before the default size is set, so that the style's minimum does not hold up a small
    // rowHeight.
    rows->setMinimumSectionSize(1);
    rows->setDefaultSectionSize(options_.rowHeight);
    rows->setSectionResizeMode(QHeaderView::Fixed);
  }
  indicator_->setFixedWidth(kIndicatorWidth);
  indicator_->setVisible(options_.indicator);
  for (QHeaderView* titles : {static_cast<QHeaderView*>(header_), frozenView_->horizontalHeader()}) {
    titles->setFixedHeight(options_.titleHeight);
    // Lets the user drag a column down to nothing, which noteSectionResized treats as hiding it.
    titles->setMinimumSectionSize(0);
    titles->setSectionsMovable(options_.columnMove);
    titles->setSectionResizeMode(options_.columnResize ? QHeaderView::Interactive : QHeaderView::Fixed);
  }
  const auto behaviour = options_.selection == SelectionMode::Row ? QAbstractItemView::SelectRows
                                                                   : QAbstractItemView::SelectItems;
  view_->setSelectionBehavior(behaviour);
  frozenView_->setSelectionBehavior(behaviour);
  view_->setVerticalScrollBarPolicy(options_.verticalScrollBarAlways ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
  footer_->setVisible(options_.footerVisible);
  // The layout comes before the fitting, which shares out the viewport width that the layout
  // produces.
  layoutParts();
  fitColumns();
  repaintAll();
}

void DataGrid::applyColumns() {
  InternalResize internal(internalResize_);
  for (int i = 0; i < columnCount(); ++i) {
    // Going up from 0, the places before i are already settled. From the order 2, 0, 1, moving 0
    // to the front gives 0, 2, 1, and moving 1 to place 1 gives 0, 1, 2.
    header_->moveSection(header_->visualIndex(i), i);
    header_->resizeSection(i, column(i).width);
    header_->setSectionHidden(i, !column(i).visible);
  }
  syncFrozen();
  fitColumns();
  repaintAll();
}

void DataGrid::layoutParts() {
  const QRect area = contentsRect();
  const int footerHeight = options_.footerVisible ? options_.footerHeight : 0;
  // An empty range means that the columns fit, so the bar takes no height even when it is allowed.
  const bool barShown = options_.horizontalScrollBar && hbar_->maximum() > hbar_->minimum();
  const int barHeight = barShown ? hbar_->sizeHint().height() : 0;
  // The view gets what footer and bar leave: of 300, with a footer of 20 and a bar of 17, it takes
  // 263, the footer starts at 263 and the bar at 283. A grid too small for them gives the view 0.
  const int viewHeight = std::max(0, area.height() - footerHeight - barHeight);
  view_->setGeometry(area.x(), area.y(), area.width(), viewHeight);
  footer_->setGeometry(area.x(), area.y() + viewHeight, area.width(), footerHeight);
  const QScrollBar* vbar = view_->verticalScrollBar();
  const int barWidth = area.width() - (vbar->isVisible() ? vbar->width() : 0);
  hbar_->setGeometry(area.x(), area.y() + viewHeight + footerHeight, barWidth, barHeight);
  hbar_->setVisible(barShown);
}

void DataGrid::syncFrozen() {
  if (frozen_ <= 0 || columnCount() == 0) {
    frozenView_->hide();
    return;
  }
  if (!frozenView_->model()) {
    // Only now: the overlay's own row header would cost as much as the view's.
    frozenView_->setModel(model_);
    // Sharing the selection gives both views one current cell. It must follow setModel, which
    // installs a new selection model of its own.
    frozenView_->setSelectionModel(view_->selectionModel());
  }
  // Without the guard each resize here would be passed on to the main header as if the user had
  // made it.
  InternalResize internal(internalResize_);
  QHeaderView* titles = frozenView_->horizontalHeader();
  for (int place = 0; place < columnCount(); ++place) {
    const int logical = header_->logicalIndex(place);
    titles->moveSection(titles->visualIndex(logical), place);
    // The overlay holds all columns in the main header's order and hides those past the frozen
    // places, so column numbers mean the same in both views.
    const bool hidden = place >= frozen_ || header_->isSectionHidden(logical);
    titles->setSectionHidden(logical, hidden);
    if (!hidden) titles->resizeSection(logical, header_->sectionSize(logical));
  }
  placeFrozen();
}

void DataGrid::placeFrozen() {
  if (frozen_ <= 0 || columnCount() == 0) return;
  const QRect viewport = view_->viewport()->geometry();
  // Runs from the top of the titles to the bottom of the viewport, so the overlay's own titles
  // cover the main ones. The + 1 is there because QRect::bottom() is the last pixel inside.
  frozenView_->setGeometry(viewport.x(), header_->y(), frozenWidth(), viewport.bottom() - header_->y() + 1);
  frozenView_->verticalScrollBar()->setValue(view_->verticalScrollBar()->value());
  frozenView_->show();
}

void DataGrid::fitColumns() {
  // fitting_ turns away a call that arrives while the widths below are being set.
  if (!options_.autoWidth || fitting_) return;
  InternalResize internal(internalResize_);
  std::vector<int> shown;
  int total = 0;
  for (int i = 0; i < columnCount(); ++i) {
    if (header_->isSectionHidden(i)) continue;
    shown.push_back(i);
    // Shares come from the widths in the settings, not from the header, so fitting again does not
    // build on earlier rounding. A width of 0 counts as 1, which also keeps total above 0.
    total += std::max(1, column(i).width);
  }
  const int room = view_->viewport()->width();
  if (shown.empty() || room <= 0) return;
  fitting_ = true;
  int used = 0;
  for (size_t k = 0; k < shown.size(); ++k) {
    // Shares round down and the last column takes the rest, so the row is filled exactly: 50, 30
    // and 20 in a room of 333 become 166, 99 and 68. The product is taken in 64 bits so that it
    // cannot overflow an int.
    const int width = k + 1 == shown.size() ? room - used
                                             : static_cast<int>(static_cast<int64_t>(std::max(1, column(shown[k]).width)) * room / total);
    header_->resizeSection(shown[k], std::max(0, width));
    used += width;
  }
  fitting_ = false;
}

void DataGrid::followCursor(int row) {
  // The move came from currentRowMoved, or from this method itself, and the view already has the
  // row or is getting it.
  if (syncing_) return;
  if (row == currentRow()) {
    // A reset of the rows took the current row away unheard: say it is gone.
    if (row < 0 && reportedRow_ >= 0) currentRowMoved(-1);
    return;
  }
  // While this is set, a currentRowMoved caused by the new index still reports the row but does
  // not move the dataset again.
  syncing_ = true;
  if (row < 0) {
    view_->setCurrentIndex({});
  } else {
    const int column = currentColumn() >= 0 ? currentColumn() : std::max(0, header_->logicalIndex(0));
    view_->setCurrentIndex(model_->index(row, column));
  }
  syncing_ = false;
}

void DataGrid::currentRowMoved(int row) {
  DataSet* ds = dataSet();
  if (!syncing_ && ds && ds->active() && row >= 0) {
    syncing_ = true;
    try {
      // Sorting and filtering make the grid's row differ from the record's position, and record
      // numbers start at 1: if row 0 shows the record at position 4, RecNo becomes 5.
      ds->setRecNo(model_->positionOf(row) + 1);
    } catch (const DataSetError& error) {
      qWarning("dataset cursor not moved: %s", error.what());
    }
    syncing_ = false;
  }
  // Reached even if the dataset refused the move. The row is remembered before the signal, so
  // followCursor can later tell whether its loss still has to be reported.
  reportedRow_ = row;
  emit currentRowChanged(row);
}

// Does what the column kind asks for on a left press in a cell, then emits mousePressed for any
// button and any area, so listeners see the state after the action.
void DataGrid::handlePress(QMouseEvent* event, const GridHit& hit) {
  if (event->button() == Qt::LeftButton && hit.area == GridArea::Data && hit.column >= 0) {
    const GridColumn& settings = column(hit.column);
    switch (settings.kind) {
      case ColumnKind::CheckBox:
      case ColumnKind::GlyphCheck:
        if (settings.editable) toggleCheck(hit.row, hit.column);
        break;
      case ColumnKind::EditButton:
        // Unless it is always shown, the button belongs to the current row alone, and a press at
        // its place in another row must not set it off.
        if (hit.onButton && (settings.buttonAlwaysShown || hit.row == currentRow())) {
          emit editButtonClicked(hit.row, hit.column);
        }
        break;
      case ColumnKind::Hyperlink: {
        const std::string text = cellText(hit.row, hit.column);
        if (text.empty()) break;
        const std::string address = settings.linkPrefix + text;
        const QString url = QString::fromStdString(address);
        // A connected listener takes over the link completely; the grid opens it by itself only
        // when nobody listens.
        if (isSignalConnected(QMetaMethod::fromSignal(&DataGrid::linkClicked))) {
          emit linkClicked(hit.row, hit.column, url);
        } else if (IsWebAddress(address)) {
          // Only the web: a cell from the server must not start whatever the desktop opens for its scheme.
          OpenUrl(address);
        } else {
          qWarning("link not opened, it is no web address: %s", address.c_str());
        }
        break;
      }
      case ColumnKind::Text:
      case ColumnKind::Progress:
        break;
    }
  }
  emit mousePressed(hit, event->button(), event->modifiers());
}

void DataGrid::showContextMenu(QPoint globalPos) {
  // The signal goes first, so a listener can prepare the menu for the cell that was hit before it
  // opens.
  emit contextMenuRequested(hitTest(mapFromGlobal(globalPos)), globalPos);
  if (popupMenu_) popupMenu_->popup(globalPos);
}

void DataGrid::titleClick(int column, Qt::KeyboardModifiers modifiers) {
  // Sent for every title click, including those that do not sort.
  emit titleClicked(column);
  if (!options_.sortOnTitleClick || !this->column(column).titleButton) return;
  std::vector<ColumnSort> levels = sort();
  const auto level = std::find_if(levels.begin(), levels.end(), [&](const ColumnSort& s) { return s.column == column; });
  if (options_.multiLevelSort && modifiers.testFlag(Qt::ControlModifier)) {
    if (level != levels.end()) {
      // With Ctrl, a column already in the sort turns round but keeps its rank; a new one is added
      // as the last level, ascending.
      level->descending = !level->descending;
    } else {
      levels.push_back({column, false});
    }
  } else {
    // Only a column that is the sole level and ascending turns to descending. With levels 1 and 2,
    // a plain click on 2 leaves 2 alone, ascending. This is worked out before levels is replaced,
    // which would make the iterator invalid.
    const bool descending = levels.size() == 1 && level != levels.end() && !level->descending;
    levels = {{column, descending}};
  }
  setSort(std::move(levels));
}

void DataGrid::noteSectionResized(int column, int width) {
  syncFrozen();
  footer_->update();
  // Overlay and footer follow every change of width, but only resizes from outside the grid's own
  // fitting and syncing are stored and reported.
  if (internalResize_) return;
  if (width == 0) dropUnseenFilters();  // a column the user dragged to nothing is hidden as well
  model_->noteColumnWidth(column, width);
  emit columnResized(column, width);
}

void DataGrid::repaintAll() {
  // Item views and headers paint on their viewports, so the requests have to go there; an update
  // of the view itself would not redraw the cells.
  view_->viewport()->update();
  frozenView_->viewport()->update();
  header_->viewport()->update();
  frozenView_->horizontalHeader()->viewport()->update();
  indicator_->viewport()->update();
  footer_->update();
}

}  // namespace platform
