/*
 * Turns the Bank.ini section named by NodeName into a working grid. Both FormatDBGrid overloads
 * hand the look to the grid first and then run their building steps through finishFormat, which
 * marks the set-up done only if nothing was thrown. In between, initGrid reads the section, builds
 * the columns, plans the fields, creates the dataset and joins it to the grid. Special column tags
 * written while building are what painting, clicks and resizing later go by. The grid, the dataset
 * and NodeName therefore have to be in place before formatting.
 */
#include "cashgate/grid/format_db_grid.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <filesystem>

#include "cashgate/core/app_path.h"
#include "cashgate/core/bank_ini.h"
#include "cashgate/grid/cell_colours.h"
#include "cashgate/grid/grid_error_log.h"
#include "cashgate/grid/spacer_width.h"
#include "platform/core/gbk.h"
#include "platform/core/text_to_number.h"
#include "platform/core/trim.h"

namespace cashgate {
namespace {

using platform::DataGrid;
using platform::GridColumn;

// The width the spacer leaves at the screen's edge when the grid is built.
constexpr int kBuildMargin = 20;
// And at the parent's edge once the user resizes columns.
constexpr int kResizeMargin = 30;

platform::IniFile bankIni() { return platform::IniFile(appPath() / kBankIni); }

// Without a screen the width is 0, and the spacer's first width is then figured against 0 unless
// ScreenWidth is set.
int screenWidth() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->size().width() : 0;
}

}  // namespace

TFormatDBGrid::TFormatDBGrid() : ScreenWidth(screenWidth()), menu_(std::make_unique<QMenu>()) {
  // Worked out once from the parameters as they stand now; a later change to ButtonBMPFile or
  // ResPath through GridParam() does not reach this path.
  ButtonGlyphFileName = param_.ButtonBMPFile.empty() ? std::string() : (param_.ResPath / param_.ButtonBMPFile).string();
}

TFormatDBGrid::~TFormatDBGrid() {
  // A grid that outlives its formatter must not call back into it.
  if (grid_ && param_.ChangeDataColorFlag) {
    // Both hooks are lambdas that hold this. The signal connections need no such step, because
    // QObject drops them when either end is destroyed.
    grid_->setCellPaintHook({});
    grid_->setCellPaintedHook({});
  }
}

void TFormatDBGrid::SetDBGrid(DataGrid* grid) {
  grid_ = grid;
  if (!grid) return;
  // The unique connection keeps a second call with the same grid from handling one press twice,
  // which would tick a check box and untick it again.
  connect(grid, &DataGrid::mousePressed, this, &TFormatDBGrid::OwnerMouseDown, Qt::UniqueConnection);
  // The grid needs its object name by now, since the layout section is looked up by it: head "A"
  // and grid "g1" give "Ag1".
  NodeName = nodeHead_ + grid->objectName().toStdString();
}

void TFormatDBGrid::SetClientDataSet(platform::DataSet* ds) {
  if (ds) ds_ = ds;
}

void TFormatDBGrid::SetNodeHead(const std::string& head) {
  nodeHead_ = head;
  // Before SetDBGrid this is only provisional, as NodeName is rebuilt there from the head. After
  // it, heads pile up: "B" in front of "Ag1" gives "BAg1".
  NodeName = head + NodeName;
}

std::string TFormatDBGrid::IndexName() const { return ds_->indexName(); }

void TFormatDBGrid::SetIndexName(const std::string& name) {
  if (platform::Trim(name).empty()) return;
  try {
    ds_->setIndexName(name);
  } catch (const platform::DataSetError&) {
    // As the original: a name the dataset does not know changes nothing.
  }
}

std::string TFormatDBGrid::CheckBoxFieldName() const {
  const int index = CheckBoxFieldIndex();
  // The tag is tested again because index 0 can mean either that the first column is the check box
  // or that there is none.
  return grid_ && index >= 0 && grid_->column(index).tag == kCheckBoxTag ? grid_->column(index).fieldName : std::string();
}

int TFormatDBGrid::CheckBoxFieldIndex() const {
  if (!grid_) return 0;
  for (int i = 0; i < grid_->columnCount(); ++i) {
    if (grid_->column(i).tag == kCheckBoxTag) return i;
  }
  return 0;
}

// A missing grid or dataset is thrown to the caller, whereas a failure in the building steps comes
// back in errorText. Hints and frozen columns come after InitGrid because they work on the columns
// it has just set.
void TFormatDBGrid::FormatDBGrid(bool menuFlag, std::string& errorText, bool buildFlag) {
  if (!grid_) throw std::runtime_error("没有指定要显示的DBGrid!");
  if (!ds_) throw std::runtime_error("没有创建 ClientDataSet!");
  ApplyGridParam(grid_);
  finishFormat(menuFlag, errorText, [&] {
    if (buildFlag) InitGrid();
    applyHints();
    applyFrozenColumns();
  });
}

// With keepFlag the mouse handler is not connected and NodeName stays as the caller left it, so it
// must already name the layout section. This way of formatting does not apply the frozen columns.
void TFormatDBGrid::FormatDBGrid(DataGrid* grid, bool menuFlag, std::string& errorText, bool keepFlag,
                                 bool fieldFlag) {
  if (keepFlag) {
    grid_ = grid;
  } else {
    SetDBGrid(grid);
  }
  ApplyGridParam(grid);
  finishFormat(menuFlag, errorText, [&] {
    InitGrid(fieldFlag);
    applyHints();
  });
}

void TFormatDBGrid::finishFormat(bool menuFlag, std::string& errorText, const std::function<void()>& build) {
  // Only errors the steps let through arrive here, such as a section with too few entries. A bad
  // column, field or index is logged further down, and formatting still counts as finished.
  try {
    build();
  } catch (const std::exception& error) {
    // A grid that failed to build gets no menu and stays unfinished.
    errorText = error.what();
    WriteErrorLog(std::string("uQDBGrid -> FormatDBGrid -> 表格初始化失败!") + error.what());
    return;
  }
  if (menuFlag) BuildGridMenu();
  CreateProcessFlag = true;
}

void TFormatDBGrid::ApplyGridParam(DataGrid* grid) {
  if (!grid) return;
  platform::GridOptions options;
  options.titleHeight = param_.HeaderStyle.RowHeight;
  options.rowHeight = param_.DataStyle.RowHeight;
  // The footer takes the height of a data row; the footer style supplies only its font and colour.
  options.footerHeight = param_.DataStyle.RowHeight;
  options.footerVisible = param_.FooterCountFlag;
  options.titles3D = param_.Fixed3DFlag;
  options.horizontalLines = param_.LinesFlag || param_.RowLinesFlag;
  options.verticalLines = param_.LinesFlag || param_.ColLinesFlag;
  options.titleLineColor = param_.TitleLineColor;
  options.dataLineColor = param_.DataLineColor;
  options.titleHints = param_.ColumnsHintFlag;
  options.sortOnTitleClick = true;
  options.multiLevelSort = MultilevelSort;
  options.columnResize = ColumnResize;
  options.indicator = param_.IndicatorFlag;
  options.selection = param_.RowSelectFlag ? platform::SelectionMode::Row : platform::SelectionMode::Cell;
  options.horizontalScrollBar = false;
  options.verticalScrollBarAlways = true;
  grid->setOptions(options);

  platform::GridStyles styles;
  styles.title.font = param_.HeaderStyle.Font;
  styles.title.color = param_.HeaderStyle.Color;
  styles.content.font = param_.DataStyle.Font;
  styles.content.color = param_.DataStyle.Color;
  styles.footer.font = param_.FooterStyle.Font;
  styles.footer.color = param_.FooterStyle.Color;
  grid->setStyles(styles);

  if (param_.ChangeHeadColorFlag) {
    connect(grid, &DataGrid::focusEntered, this, &TFormatDBGrid::gridEnter, Qt::UniqueConnection);
    connect(grid, &DataGrid::focusLeft, this, &TFormatDBGrid::gridExit, Qt::UniqueConnection);
  }
  if (param_.ChangeDataColorFlag) {
    grid->setCellPaintHook([this](platform::CellPaint& cell) { OwnerDrawColumnCell(cell); });
    // AfterDrawCell is looked up at each cell, so it may be assigned or cleared after the grid was
    // formatted.
    grid->setCellPaintedHook([this](platform::CellPaint& cell) {
      if (AfterDrawCell) AfterDrawCell(cell);
    });
  }
  if (SpaceColFlag) connect(grid, &DataGrid::columnResized, this, &TFormatDBGrid::ResizeSpaceColumn, Qt::UniqueConnection);
}

void TFormatDBGrid::gridEnter() { setTitleColour(param_.TitleHotColor); }

void TFormatDBGrid::gridExit() { setTitleColour(param_.TitleUpColor); }

void TFormatDBGrid::setTitleColour(platform::TColor colour) {
  if (!grid_) return;
  // The grid's current styles are changed and put back, so the fonts and the content and footer
  // colours survive a change of focus.
  platform::GridStyles styles = grid_->styles();
  styles.title.color = colour;
  grid_->setStyles(styles);
}

std::vector<LayoutEntry> TFormatDBGrid::layoutEntries() const { return readLayoutEntries(bankIni(), NodeName); }

void TFormatDBGrid::InitGrid() { initGrid(LayoutVariant::ByNumber, true); }

void TFormatDBGrid::InitGrid(bool createFields) { initGrid(LayoutVariant::ByKey, createFields); }

// An empty section or a missing grid ends the work quietly: the grid keeps its columns and
// ProcessFlag its value. The variant decides how fields are named and how the data type lists are
// matched to them.
void TFormatDBGrid::initGrid(LayoutVariant variant, bool createFields) {
  const std::vector<LayoutEntry> entries = layoutEntries();
  if (entries.empty() || !grid_) return;
  // This can throw, so it stands before beginUpdate; otherwise the grid would be left inside an
  // unfinished update. buildColumns and planFields catch the exceptions of their own loops.
  const LayoutLists lists = splitLayoutLists(entries);
  grid_->beginUpdate();
  int visibleTotal = 0;
  std::vector<GridColumn> columns = buildColumns(entries, lists, variant, visibleTotal);
  std::vector<FieldPlan> fields;
  if (createFields) fields = planFields(entries, lists, variant);
  // The spacer goes in last, after visibleTotal has gathered the widths of all the visible columns
  // it has to fill up behind. It has no field name; "tmp99" is only added to the dataset.
  if (SpaceColFlag) {
    GridColumn spacer;
    spacer.tag = kSpacerTag;
    spacer.titleButton = false;
    spacer.width = spacerWidth(ScreenWidth, visibleTotal, kBuildMargin);
    columns.push_back(spacer);
    if (createFields) fields.push_back({"tmp99", platform::FieldType::String, 0});
  }
  grid_->setColumns(std::move(columns));
  grid_->endUpdate();
  // The dataset is created before the grid is joined to it. If creating it fails, setDataSet is
  // skipped and the grid keeps its new columns without this dataset being attached.
  try {
    if (createFields) createDataSet(fields);
    grid_->setDataSet(ds_);
  } catch (const std::exception& error) {
    WriteErrorLog(std::string("uQDBGrid -> InitGrid ->") + error.what());
  }
  if (param_.CreateIndexFlag) CreateDefaultIndex();
  ProcessFlag = true;
}

std::vector<GridColumn> TFormatDBGrid::buildColumns(const std::vector<LayoutEntry>& entries, const LayoutLists& lists,
                                                    LayoutVariant variant, int& visibleTotal) {
  std::vector<GridColumn> columns;
  try {
    // The leading entries are the lists, the rest one column each, so the column's place in every
    // list is its entry number less kLayoutLists: with nine lists, entry 9 is item 0. The first
    // entry that cannot be decoded ends the loop, and the columns before it are kept.
    for (std::size_t i = kLayoutLists; i < entries.size(); ++i) {
      columns.push_back(buildColumn(entries[i], lists, i - kLayoutLists, variant, visibleTotal));
    }
  } catch (const std::exception& error) {
    WriteErrorLog(std::string("uQDBGrid -> InitGrid -> 表格配置文件有误!") + error.what());
  }
  return columns;
}

GridColumn TFormatDBGrid::buildColumn(const LayoutEntry& entry, const LayoutLists& lists, std::size_t j,
                                      LayoutVariant variant, int& visibleTotal) {
  GridColumn column;
  const std::string& tag = layoutItem(lists.ColTag, j);
  // By number, tag "3" gives the field "Col3", the name planFields arrives at as well; by key, the
  // trimmed entry key is the field name. The two methods must go on naming alike, or columns lose
  // their fields.
  column.fieldName = variant == LayoutVariant::ByNumber ? "Col" + tag : platform::Trim(entry.key);
  column.caption = entry.value;
  column.titleAlignment = platform::TAlignment::taCenter;
  // Only the width has a fallback when its list is too short; layoutItem throws for the others.
  column.width = j < lists.ColWidth.size() ? platform::StrToInt(lists.ColWidth[j]) : 80;
  column.tag = platform::StrToInt(tag);

  const AlignItem align = decodeAlign(layoutItem(lists.ColAlign, j));
  column.alignment = align.alignment;
  column.displayFormat = align.displayFormat;
  if (align.checkBox) {
    column.kind = platform::ColumnKind::CheckBox;
    column.titleButton = false;
    // Replaces the number from ColTag, which is no longer needed once the field name is made.
    // CheckBoxFieldIndex finds the column by this tag.
    column.tag = kCheckBoxTag;
    column.checkValues = {"1", "0", ""};
  }

  column.visible = decodeVisible(layoutItem(lists.ColVisual, j), HideColTag);
  // Hidden columns get no width and stay out of visibleTotal, so the spacer is measured against
  // what is seen.
  if (!column.visible) column.width = 0;
  if (column.visible) {
    visibleTotal += column.width;
    // The totals list doubles as the switch for edit buttons. This comes after the check box
    // branch, so a visible column marked as both ends up an edit button. Hidden columns are not
    // considered.
    if (layoutItem(lists.ColTotal, j) == "99") {
      column.kind = platform::ColumnKind::EditButton;
      column.titleButton = false;
      column.tag = kEditButtonTag;
      column.buttonAlwaysShown = true;
      column.buttonFullWidth = true;
      if (!ButtonGlyphFileName.empty() && std::filesystem::exists(ButtonGlyphFileName)) {
        column.glyph = QImage(QString::fromStdString(ButtonGlyphFileName));
      }
    }
  }

  column.color = decodeColour(layoutItem(lists.ColColor, j));
  const StyleItem style = decodeStyle(layoutItem(lists.ColStyle, j));
  platform::CanvasFont font = param_.DataStyle.Font;
  // The style item replaces the data font's style altogether, but its colour only when the item
  // names one.
  font.style = style.style;
  if (style.color) font.color = *style.color;
  column.font = font;

  if (param_.FooterCountFlag) {
    const std::string& total = layoutItem(lists.ColTotal, j);
    column.footer = decodeFooter(total, variant, param_.TotalCN);
    // By number, each column with a footer gets the footer font; by key, only the total text "1"
    // does, in maroon, and counts, sums and averages have no font set here.
    if (variant == LayoutVariant::ByNumber && column.footer.kind != platform::FooterKind::None) {
      column.footer.font = param_.FooterStyle.Font;
    } else if (variant == LayoutVariant::ByKey && total == "1") {
      column.footer.font = param_.FooterStyle.Font;
      column.footer.font->color = platform::clMaroon;
    }
  }
  return column;
}

std::vector<TFormatDBGrid::FieldPlan> TFormatDBGrid::planFields(const std::vector<LayoutEntry>& entries,
                                                                 const LayoutLists& lists, LayoutVariant variant) {
  std::vector<FieldPlan> fields;
  try {
    std::vector<std::string> order;
    if (variant == LayoutVariant::ByNumber) {
      order = fieldOrder(lists.ColTag);
    } else {
      for (std::size_t i = kLayoutLists; i < entries.size(); ++i) order.push_back(platform::Trim(entries[i].key));
    }
    // Here k counts fields, not columns. By number, the type and size lists follow ascending field
    // numbers: with ColTag "2,10,1" their first items belong to Col1, then Col2, then Col10. By
    // key, they follow the entries.
    for (std::size_t k = 0; k < order.size(); ++k) {
      FieldPlan field;
      field.name = variant == LayoutVariant::ByNumber ? "Col" + std::to_string(platform::StrToInt(order[k])) : order[k];
      field.type = decodeDataType(layoutItem(lists.ColDataType, k));
      // The size list is read for text fields only, so other types leave the size 0 and need no
      // valid item there.
      if (field.type == platform::FieldType::String) field.size = static_cast<uint32_t>(platform::StrToInt(layoutItem(lists.ColDBWidth, k)));
      fields.push_back(std::move(field));
    }
  } catch (const std::exception& error) {
    WriteErrorLog(std::string("uQDBGrid -> InitGrid -> 数据集创建失败!") + error.what());
  }
  return fields;
}

void TFormatDBGrid::createDataSet(const std::vector<FieldPlan>& fields) {
  ds_->close();
  ds_->clearFieldDefs();
  for (const FieldPlan& field : fields) {
    // A field whose type the layout left unset keeps the dataset from opening.
    if (!field.type) throw platform::DataSetError("field '" + field.name + "' has no data type");
    ds_->addFieldDef(field.name, *field.type, field.size);
  }
  ds_->createDataSet();
  NullClientDataSet = ds_->dataPacket();
}

void TFormatDBGrid::CreateDefaultIndex() {
  const std::vector<std::string> values = bankIni().readSectionValues(NodeName + "Index");
  // Three values are needed: the index name, the second argument for addIndex, and the direction,
  // "0" ascending or "1" descending. With another direction no index is added, and the name must
  // be one the dataset already knows.
  if (values.size() < 3) return;
  try {
    const std::string& direction = values[2];
    if (direction == "0" || direction == "1") {
      ds_->addIndex(values[0], values[1], {.caseInsensitive = true, .descending = direction == "1"});
    }
    ds_->setIndexName(values[0]);
  } catch (const std::exception& error) {
    WriteErrorLog(std::string("uQDBGrid -> CreateDefaultIndex->索引创建失败") + error.what());
  }
}

void TFormatDBGrid::applyHints() {
  if (!param_.ColumnsHintFlag || !grid_) return;
  const platform::IniFile ini = bankIni();
  for (int i = 0; i < grid_->columnCount(); ++i) {
    GridColumn column = grid_->column(i);
    // For NodeName "Ag1" and field "Col3" this reads key "Col3Hint" in section "HintAg1"; without
    // an entry the caption serves as the hint.
    column.hint = ini.readString("Hint" + NodeName, column.fieldName + "Hint", column.caption);
    grid_->setColumn(i, std::move(column));
  }
}

void TFormatDBGrid::applyFrozenColumns() {
  const int count = bankIni().readInteger("FrozenCols", NodeName, 0);
  // The count must stay below the number of columns, the spacer included: of 5 columns, 4 can be
  // frozen, while 5 is ignored.
  if (count < grid_->columnCount()) grid_->setFrozenColumns(count);
}

void TFormatDBGrid::ResizeSpaceColumn() {
  // CreateProcessFlag keeps width changes during the first formatting from moving the spacer
  // before the columns are complete.
  if (!CreateProcessFlag || !grid_ || !SpaceColFlag || !grid_->parentWidget()) return;
  const int room = grid_->parentWidget()->contentsRect().width();
  int used = 0, spacer = -1;
  for (int i = 0; i < grid_->columnCount(); ++i) {
    const GridColumn& column = grid_->column(i);
    if (column.tag == kSpacerTag) {
      spacer = i;  // stays shown at width 0, so it can take up room again
      continue;
    }
    // A column dragged down to width 0 is hidden for good measure; it adds nothing to the used
    // width either way.
    if (column.visible && column.width == 0) grid_->setColumnVisible(i, false);
    if (column.visible) used += column.width;
  }
  if (spacer >= 0) grid_->setColumnWidth(spacer, spacerWidth(room, used, kResizeMargin));
}

void TFormatDBGrid::OwnerDrawColumnCell(platform::CellPaint& cell) {
  try {
    const GridColumn& column = grid_->column(cell.column);
    CellColourState state;
    state.selected = cell.selected;
    // Rows count from 0 and records from 1, so the top row is odd and takes OldColor when striped.
    state.recordNumber = cell.row + 1;
    state.focusedCell = cell.focusedCell;
    state.currentRow = cell.currentRow;
    const int checkColumn = CheckBoxFieldIndex();
    // CheckBoxFieldIndex gives 0 without a check box, so the tag is tested before the text "1" may
    // count as a tick.
    state.checked = grid_->column(checkColumn).tag == kCheckBoxTag && grid_->storedText(cell.row, checkColumn) == "1";
    cell.background = ownerCellColour(param_, ChangeRowColorFlag, state, cell.background);
    // The text keeps its column's colour on every background.
    cell.font.color = column.font ? column.font->color : param_.DataStyle.Font.color;
  } catch (const std::exception& error) {
    WriteErrorLog(std::string("uQDBGrid -> OwnerDrawColumnCell-> 绘制失败") + error.what());
  }
}

void TFormatDBGrid::OwnerMouseDown(const platform::GridHit& hit, Qt::MouseButton button) {
  // Only a left press on a record's cell: a press on a title or a footer, or
  // the right button that opens the menu, must not change a record.
  if (!grid_ || hit.column < 0 || hit.area != platform::GridArea::Data || button != Qt::LeftButton) return;
  if (grid_->column(hit.column).tag == kEditButtonTag) {
    bool handled = false;
    if (EditButtonClick) EditButtonClick(grid_, handled);
    return;
  }
  // CheckColFlag is a grid column index, yet the field written below is that of the first check
  // box column, so it has to point at that same column.
  if (!CheckBoxFlag || hit.column != CheckColFlag || !ds_->active() || ds_->isEmpty()) return;
  const std::string field = CheckBoxFieldName();
  if (field.empty()) return;
  try {
    // The record under the mouse, wherever the cursor was.
    ds_->setRecNo(grid_->model().positionOf(hit.row) + 1);
    // Read before edit(), so a failed conversion leaves no edit begun. The new value is 1 less the
    // old: 1 becomes 0, and 0 becomes 1.
    const int value = platform::StrToInt(ds_->text(field));
    ds_->edit();
    ds_->setText(field, std::to_string(1 - value));
    ds_->post();
  } catch (const std::exception& error) {
    ds_->cancel();
    WriteErrorLog(std::string("uQDBGrid -> OwnerMouseDown-> CheckBox状态更新失败") + error.what());
  }
}

}  // namespace cashgate
