/*
 * Maps the records of a dataset to the rows and columns of a Qt table and keeps that mapping
 * current. Each dataset change arrives in follow, which either reports one touched row or goes
 * through rebuild, where the columns' fields are looked up again and applyOrder makes the two maps
 * between shown rows and dataset positions. The cell readers turn a row into a position first, so
 * they depend on those maps and on the row counts set with them. Footer texts are worked out on
 * demand and cached until something invalidates them.
 */
#include "platform/grid/data_set_model.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

#include "platform/core/gbk.h"
#include "platform/grid/footer_totals.h"
#include "platform/grid/row_order.h"

namespace platform {

DataSetModel::DataSetModel(QObject* parent) : QAbstractTableModel(parent) {}

DataSetModel::~DataSetModel() {
  // The subscribed callback holds this, so it must be gone before the model is. After the
  // dataset's own end ds_ is null and there is nothing to unsubscribe.
  if (ds_) ds_->unsubscribe(subscription_);
}

void DataSetModel::setDataSet(DataSet* ds) {
  if (ds == ds_) return;
  if (ds_) ds_->unsubscribe(subscription_);
  ds_ = ds;
  if (ds_) subscription_ = ds_->subscribe([this](const DataSetChange& change) { follow(change); });
  // Sorting and filters survive a change of dataset, because both are kept by column number; only
  // the fields behind the columns are looked up anew.
  rebuild();
}

void DataSetModel::setColumns(std::vector<GridColumn> columns) {
  beginResetModel();
  columns_ = std::move(columns);
  resolveFields();
  // Sort levels and filters refer to columns by number, which means nothing in a new list. Both go
  // before applyOrder, so the rows come out in the dataset's own order.
  sort_.clear();
  filters_.assign(columns_.size(), {});
  applyOrder();
  footers_.assign(columns_.size(), std::nullopt);
  endResetModel();
  emit footerChanged();
  // A reset makes views forget their current row, so it is told again. Record numbers count from 1
  // and positions from 0, hence the minus one.
  if (ds_ && ds_->active()) emit cursorMoved(rowOf(ds_->recNo() - 1));
}

void DataSetModel::setColumn(int column, GridColumn settings) {
  GridColumn& target = columns_.at(static_cast<size_t>(column));
  const bool fieldChanged = target.fieldName != settings.fieldName;
  target = std::move(settings);
  if (fieldChanged) resolveFields();
  footers_[static_cast<size_t>(column)].reset();
  emit headerDataChanged(Qt::Horizontal, column, column);
  if (rows_ > 0) emit dataChanged(index(0, column), index(rows_ - 1, column));
  emit footerChanged();
}

int DataSetModel::fieldOf(int column) const {
  return column >= 0 && static_cast<size_t>(column) < fields_.size() ? fields_[static_cast<size_t>(column)] : -1;
}

int DataSetModel::positionOf(int row) const {
  // This test must come before the look at order_. When the filters let no row through, order_ is
  // empty too, but rows_ is 0, so the empty map is not mistaken for "same as the dataset".
  if (row < 0 || row >= rows_) return -1;
  return order_.empty() ? row : order_[static_cast<size_t>(row)];
}

int DataSetModel::rowOf(int position) const {
  // The bound is records_, not rows_, since a position counts hidden records as well. A hidden one
  // gives -1 from the map.
  if (position < 0 || position >= records_) return -1;
  return inverse_.empty() ? position : inverse_[static_cast<size_t>(position)];
}

const Cell* DataSetModel::cell(int row, int column) const { return cellAt(positionOf(row), column); }

const Cell* DataSetModel::cellAt(int position, int column) const {
  const int field = fieldOf(column);
  // Without a dataset resolveFields leaves every field at -1, so a field that passes here also
  // means ds_ is set.
  if (field < 0 || position < 0) return nullptr;
  return &ds_->cellAt(position, field);
}

std::string DataSetModel::storedText(int row, int column) const {
  const Cell* value = cell(row, column);
  return value ? cellText(*value, ds_->fieldDefs()[static_cast<size_t>(fieldOf(column))].type) : std::string();
}

std::string DataSetModel::text(int row, int column) const { return textAt(positionOf(row), column); }

std::string DataSetModel::textAt(int position, int column) const {
  const Cell* value = cellAt(position, column);
  if (!value) return {};
  return columnText(columns_[static_cast<size_t>(column)], *value,
                    ds_->fieldDefs()[static_cast<size_t>(fieldOf(column))].type);
}

CheckState DataSetModel::checkState(int row, int column) const {
  return checkStateOf(columns_.at(static_cast<size_t>(column)).checkValues, storedText(row, column));
}

int DataSetModel::progress(int row, int column) const {
  const Cell* value = cell(row, column);
  if (!value || !*value) return 0;
  double number = 0;
  try {
    number = cellNumber(*value, ds_->fieldDefs()[static_cast<size_t>(fieldOf(column))].type);
  } catch (const DataSetError&) {
    return 0;  // text that is no number shows an empty bar
  }
  // The fraction is dropped after clamping: 99.9 gives 99, 250 gives 100 and -3 gives 0.
  return static_cast<int>(std::clamp(number, 0.0, 100.0));
}

bool DataSetModel::toggleCheck(int row, int column) {
  const GridColumn& settings = columns_.at(static_cast<size_t>(column));
  const int field = fieldOf(column);
  const int position = positionOf(row);
  const bool checkColumn = settings.kind == ColumnKind::CheckBox || settings.kind == ColumnKind::GlyphCheck;
  if (!checkColumn || !settings.editable || field < 0 || position < 0) return false;
  // The new value is worked out from the row before the cursor moves, because moving it notifies
  // listeners. From here on the record is addressed by its position, not by its row.
  const std::string value = toggledValue(settings.checkValues, checkState(row, column));
  ds_->setRecNo(position + 1);
  ds_->edit();
  try {
    ds_->setText(field, value);
  } catch (...) {
    // A text the field refuses must not leave the record in the middle of an edit; the caller
    // still gets the error.
    ds_->cancel();
    throw;
  }
  ds_->post();
  return true;
}

void DataSetModel::setSort(std::vector<ColumnSort> levels) {
  beginResetModel();
  // Levels need no check here: applyOrder drops those whose column shows no field. The cached
  // footers stay, as sorting changes the order of the rows and not which ones show.
  sort_ = std::move(levels);
  applyOrder();
  endResetModel();
  if (ds_ && ds_->active()) emit cursorMoved(rowOf(ds_->recNo() - 1));
}

void DataSetModel::setColumnFilter(int column, std::vector<std::string> texts) {
  // passesFilters searches these texts by halves and needs them sorted. It also makes the
  // comparison below independent of the order of choosing: "b", "a", "b" equals a stored "a", "b"
  // and resets nothing.
  std::sort(texts.begin(), texts.end());
  texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
  auto& filter = filters_.at(static_cast<size_t>(column));
  if (filter == texts) return;
  filter = std::move(texts);
  refilter();
}

void DataSetModel::refilter() {
  beginResetModel();
  applyOrder();
  endResetModel();
  invalidateFooter();
  if (!columns_.empty()) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
  emit filterChanged();
  // Comes after the reset has ended, because it may move the dataset's cursor, and that move
  // returns through follow, which reads the finished maps.
  placeCursor();
}

void DataSetModel::placeCursor() {
  if (!ds_ || !ds_->active()) {
    emit cursorMoved(-1);
    return;
  }
  const int row = rowOf(ds_->recNo() - 1);
  if (row < 0 && rows_ > 0 && filtered() && ds_->state() == DataSet::State::Browse && !ds_->controlsDisabled()) {
    // For example, with the cursor on record 3 and the first row shown at position 4, record 5
    // becomes current. The return keeps cursorMoved from being sent a second time with -1.
    ds_->setRecNo(positionOf(0) + 1);  // heard back as a cursor move to row 0
    return;
  }
  emit cursorMoved(row);
}

const std::vector<std::string>& DataSetModel::columnFilter(int column) const {
  return filters_.at(static_cast<size_t>(column));
}

bool DataSetModel::filtered() const {
  return std::any_of(filters_.begin(), filters_.end(), [](const auto& texts) { return !texts.empty(); });
}

void DataSetModel::clearFilters() {
  if (!filtered()) return;
  for (auto& texts : filters_) texts.clear();
  refilter();
}

std::vector<std::string> DataSetModel::filterChoices(int column) const {
  std::unordered_map<std::string, int> seen;  // each text and a row that shows it
  for (int position = 0; position < records_; ++position) {
    // The column's own filter is skipped, so texts it now leaves out can still be chosen. When
    // several records show one text, the first stands for them all in the sorting below.
    if (passesFilters(position, column)) seen.try_emplace(textAt(position, column), position);
  }
  const int field = fieldOf(column);
  // Numbers sort by value, 9 before 10 before 100, where text order would give 10, 100, 9. A
  // column with a code list sorts by the text shown, not by the code behind it.
  const bool byValue = field >= 0 && columns_[static_cast<size_t>(column)].lookup.empty() &&
                       !isTextType(ds_->fieldDefs()[static_cast<size_t>(field)].type);
  struct Choice {
    std::string text;
    std::string key;  // GBK bytes, case ignored, which puts Chinese in pinyin order
    double value = 0;
  };
  std::vector<Choice> choices;
  for (auto& [text, position] : seen) {
    Choice choice{text};
    if (byValue && !text.empty()) {
      choice.value = cellNumber(*cellAt(position, column), ds_->fieldDefs()[static_cast<size_t>(field)].type);
    } else {
      std::size_t lost = 0;  // an order needs no report of what GBK cannot hold
      choice.key = asciiUpper(toGbk(text, lost));
    }
    choices.push_back(std::move(choice));
  }
  std::sort(choices.begin(), choices.end(), [&](const Choice& a, const Choice& b) {
    // Blanks are settled here, so the value 0 a blank choice carries is not compared with real
    // numbers and cannot land after -5.
    if (a.text.empty() || b.text.empty()) return a.text.empty() && !b.text.empty();  // blanks first
    return byValue ? a.value < b.value : a.key < b.key;
  });
  std::vector<std::string> out;
  for (Choice& choice : choices) out.push_back(std::move(choice.text));
  return out;
}

std::string DataSetModel::footerText(int column) const {
  auto& cached = footers_.at(static_cast<size_t>(column));
  if (!cached) {
    static const DataSet none;
    // A null list means every record, while an empty one means the filters left none, so the two
    // must stay distinct.
    const std::vector<int>* shown = filtered() ? &order_ : nullptr;
    cached = platform::footerText(ds_ ? *ds_ : none, columns_[static_cast<size_t>(column)], ds_ ? fieldOf(column) : -1,
                                  shown);
  }
  return *cached;
}

int DataSetModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int DataSetModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant DataSetModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const GridColumn& settings = columns_[static_cast<size_t>(index.column())];
  switch (role) {
    case Qt::DisplayRole:
      if (settings.kind == ColumnKind::CheckBox || settings.kind == ColumnKind::GlyphCheck) return {};
      return QString::fromStdString(text(index.row(), index.column()));
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(Qt::Alignment(Qt::AlignVCenter) |
                                 (settings.alignment == TAlignment::taRightJustify ? Qt::AlignRight
                                  : settings.alignment == TAlignment::taCenter     ? Qt::AlignHCenter
                                                                                   : Qt::AlignLeft));
    default:
      return {};
  }
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
  const GridColumn& settings = columns_[static_cast<size_t>(section)];
  if (role == Qt::DisplayRole) return QString::fromStdString(settings.caption);
  if (role == Qt::ToolTipRole) return QString::fromStdString(settings.hint.empty() ? settings.caption : settings.hint);
  return {};
}

void DataSetModel::follow(const DataSetChange& change) {
  using Kind = DataSetChange::Kind;
  switch (change.kind) {
    case Kind::Destroyed:
      // Cleared before rebuild, so that nothing reads the departing dataset and the destructor
      // does not unsubscribe from it.
      ds_ = nullptr;
      rebuild();
      return;
    case Kind::Reset:
      rebuild();
      return;
    case Kind::RowChanged: {
      const int row = rowOf(change.position);
      // The order is not worked out again: an edited record keeps its row, even in a sorted or
      // filtered column, until the next rebuild. A hidden record repaints nothing, but the footers
      // are still renewed.
      if (row >= 0 && !columns_.empty()) emit dataChanged(index(row, 0), index(row, columnCount() - 1));
      break;
    }
    case Kind::RowInserted:
      // With an order of its own or a filter, the new record's row is not its position and the
      // later positions in the maps shift, so all is rebuilt. Otherwise row and position are the
      // same and one row is inserted.
      if (!sort_.empty() || filtered()) {
        rebuild();
        return;
      }
      beginInsertRows({}, change.position, change.position);
      ++rows_;
      ++records_;
      endInsertRows();
      break;
    case Kind::RowRemoved:
      if (!sort_.empty() || filtered()) {
        rebuild();
        return;
      }
      beginRemoveRows({}, change.position, change.position);
      --rows_;
      --records_;
      endRemoveRows();
      break;
    case Kind::CursorMoved:
      emit cursorMoved(rowOf(change.position));
      // Leaves before the footers are invalidated, since a cursor move changes no data.
      return;
  }
  invalidateFooter();
}

void DataSetModel::rebuild() {
  beginResetModel();
  // Fields come first, because applyOrder sorts and filters through them.
  resolveFields();
  applyOrder();
  endResetModel();
  invalidateFooter();
  placeCursor();
}

void DataSetModel::resolveFields() {
  fields_.assign(columns_.size(), -1);
  if (!ds_) return;
  for (size_t i = 0; i < columns_.size(); ++i) {
    if (!columns_[i].fieldName.empty()) fields_[i] = ds_->fieldIndex(columns_[i].fieldName);
  }
}

// Callers run this between beginResetModel and endResetModel, as any row may come to stand for
// another record.
void DataSetModel::applyOrder() {
  order_.clear();
  inverse_.clear();
  records_ = ds_ && ds_->active() ? ds_->recordCount() : 0;
  rows_ = records_;
  std::vector<SortLevel> levels;
  for (const ColumnSort& level : sort_) {
    const int field = fieldOf(level.column);
    if (field >= 0) levels.push_back({field, level.descending});
  }
  const bool filtering = filtered();
  // Both maps stay empty here, which positionOf and rowOf read as row equals position.
  if ((levels.empty() && !filtering) || records_ == 0) return;
  if (levels.empty()) {
    order_.resize(static_cast<size_t>(records_));
    std::iota(order_.begin(), order_.end(), 0);
  } else {
    order_ = sortedPositions(*ds_, levels);
  }
  // Filtering after sorting keeps the sorted order of what remains; -1 matches no column, so every
  // filter counts.
  if (filtering) std::erase_if(order_, [this](int position) { return !passesFilters(position, -1); });
  rows_ = static_cast<int>(order_.size());
  // With 4 records and order_ holding 2, 0, this becomes 1, -1, 0, -1: position 2 shows at row 0,
  // and positions 1 and 3 are hidden.
  inverse_.assign(static_cast<size_t>(records_), -1);
  for (size_t row = 0; row < order_.size(); ++row) inverse_[static_cast<size_t>(order_[row])] = static_cast<int>(row);
}

bool DataSetModel::passesFilters(int position, int skippedColumn) const {
  for (size_t column = 0; column < filters_.size(); ++column) {
    const auto& texts = filters_[column];
    if (texts.empty() || static_cast<int>(column) == skippedColumn) continue;
    if (!std::binary_search(texts.begin(), texts.end(), textAt(position, static_cast<int>(column)))) return false;
  }
  return true;
}

void DataSetModel::invalidateFooter() {
  // Also fits the cache to the number of columns; each text is worked out again when footerText
  // next asks for it.
  footers_.assign(columns_.size(), std::nullopt);
  emit footerChanged();
}

}  // namespace platform
