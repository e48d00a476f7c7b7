/*
 * Keeps the rows in rows_ and shows them through view_, a list of row numbers that pass the
 * filter, sorted by the current index; cursor_ is a position in view_, not a row number. An append
 * or edit works in buffer_ until post stores it, and checkBrowse posts it before the cursor moves.
 * Whatever changes rows, filter or index must bring view_ up to date through rebuildView or
 * placeNewRow, and then tell the listeners through notify.
 */
#include "platform/data/data_set.h"

#include <algorithm>

#include "platform/core/gbk.h"

namespace platform {

// The destructor's body runs before the members are destroyed, so listeners can still be called
// here. They must not throw, since an exception leaving a destructor ends the program.
DataSet::~DataSet() { notify(DataSetChange::Kind::Destroyed); }

void DataSet::addFieldDef(std::string name, FieldType type, uint32_t size) {
  if (active()) throw DataSetError("cannot change fields of an open dataset");
  if (fieldIndex(name) >= 0) throw DataSetError("duplicate field name '" + name + "'");
  fields_.push_back({std::move(name), type, size});
  notify(DataSetChange::Kind::Reset);
}

void DataSet::clearFieldDefs() {
  if (active()) throw DataSetError("cannot change fields of an open dataset");
  fields_.clear();
  // Indexes hold field numbers, which mean nothing once the fields are gone.
  indexes_.clear();
  indexName_.clear();
  notify(DataSetChange::Kind::Reset);
}

// Searches from the front, so if a loaded packet repeats a name, the first field with it is found.
int DataSet::fieldIndex(std::string_view name) const {
  for (size_t i = 0; i < fields_.size(); ++i) {
    if (sameTextAscii(fields_[i].name, name)) return static_cast<int>(i);
  }
  return -1;
}

// Also empties a dataset that is already open, dropping an unposted edit. Indexes and filter stay
// and apply to the rows added later.
void DataSet::createDataSet() {
  if (fields_.empty()) throw DataSetError("dataset has no fields");
  rows_.clear();
  buffer_.clear();
  state_ = State::Browse;
  rebuildView(std::nullopt);
  notify(DataSetChange::Kind::Reset);
}

void DataSet::close() {
  // The storage goes too (clear() would keep it): a dataset closed after a
  // huge reply gives the memory back.
  decltype(rows_)().swap(rows_);
  decltype(view_)().swap(view_);
  // A pending edit is dropped here, not posted.
  buffer_.clear();
  cursor_ = -1;
  eof_ = bof_ = true;
  state_ = State::Inactive;
  notify(DataSetChange::Kind::Reset);
}

int DataSet::recNo() const { return cursor_ < 0 ? 0 : cursor_ + 1; }

void DataSet::first() {
  checkBrowse();
  moveCursor(view_.empty() ? -1 : 0);
  eof_ = bof_ = true;
  if (!view_.empty()) eof_ = false;
}

void DataSet::last() {
  checkBrowse();
  // An empty view gives 0 - 1 = -1, which is the value for no current row.
  moveCursor(static_cast<int>(view_.size()) - 1);
  eof_ = bof_ = true;
  if (!view_.empty()) bof_ = false;
}

// Stepping past the last row leaves the cursor on it and only sets eof_. With 3 rows, two calls
// after first() reach row 3 and the third call sets eof_, so a loop that runs until eof() visits
// each row once.
void DataSet::next() {
  checkBrowse();
  bof_ = false;
  if (cursor_ + 1 < static_cast<int>(view_.size())) {
    moveCursor(cursor_ + 1);
    eof_ = false;
  } else {
    eof_ = true;
  }
}

void DataSet::prior() {
  checkBrowse();
  eof_ = false;
  if (cursor_ > 0) {
    moveCursor(cursor_ - 1);
    bof_ = false;
  } else {
    bof_ = true;
  }
}

void DataSet::setRecNo(int recNo) {
  checkBrowse();
  // The count is read after checkBrowse, so a row posted by it is already included.
  if (recNo < 1 || recNo > recordCount()) throw DataSetError("record number out of range");
  moveCursor(recNo - 1);
  eof_ = bof_ = false;
}

void DataSet::append() {
  checkBrowse();
  // The new row starts with a null in every field and stays out of rows_ and view_ until post, so
  // recordCount() does not count it yet.
  buffer_.assign(fields_.size(), std::nullopt);
  state_ = State::Insert;
}

void DataSet::edit() {
  checkActive();
  // An edit or insert already under way goes on with its buffer untouched.
  if (state_ != State::Browse) return;
  if (cursor_ < 0) throw DataSetError("no current record to edit");
  // The buffer is a copy, so cancel only has to drop it to leave the stored row as it was.
  buffer_ = rows_[view_[static_cast<size_t>(cursor_)]];
  state_ = State::Edit;
}

void DataSet::post() {
  checkActive();
  if (state_ == State::Insert) {
    rows_.push_back(std::move(buffer_));
    buffer_.clear();
    // The state changes before the row is placed, because listeners told from there read the
    // current row, which must come from rows_ and no longer from the emptied buffer.
    state_ = State::Browse;
    placeNewRow(rows_.size() - 1);
  } else if (state_ == State::Edit) {
    // Both are taken before rebuildView, which replaces view_ and may move cursor_.
    const int before = cursor_;
    const size_t row = view_[static_cast<size_t>(cursor_)];
    rows_[row] = std::move(buffer_);
    buffer_.clear();
    state_ = State::Browse;
    rebuildView(row);
    // The new values may have moved the row in the index or out of the filter.
    if (cursor_ == before && view_[static_cast<size_t>(cursor_)] == row) {
      notify(DataSetChange::Kind::RowChanged, cursor_);
    } else {
      notify(DataSetChange::Kind::Reset);
    }
  }
  buffer_.clear();
}

// The cursor did not move when the edit or insert began, so the row that was current before is
// current again.
void DataSet::cancel() {
  if (state_ == State::Insert || state_ == State::Edit) state_ = State::Browse;
  buffer_.clear();
}

void DataSet::deleteRecord() {
  checkBrowse();
  if (cursor_ < 0) throw DataSetError("no current record to delete");
  const int position = cursor_;
  rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(view_[static_cast<size_t>(cursor_)]));
  // Erasing a row lowers the number of every row behind it by one, so the whole view is built
  // again instead of losing one entry.
  rebuildView(std::nullopt);
  // The cursor stays at the same place, which now holds the next row.
  if (!view_.empty()) {
    // Deleting the last of 5 rows has position 4; 4 remain, so the cursor goes to min(4, 3) = 3.
    cursor_ = std::min(position, static_cast<int>(view_.size()) - 1);
    eof_ = bof_ = false;
  }
  notify(DataSetChange::Kind::RowRemoved, position);
  // Sent directly because moveCursor stays silent when the position is unchanged, while here the
  // same position can hold another row.
  notify(DataSetChange::Kind::CursorMoved, cursor_);
}

std::string DataSet::text(int field) const { return cellText(cell(field), fields_[static_cast<size_t>(field)].type); }

bool DataSet::isNull(int field) const { return !cell(field).has_value(); }

double DataSet::number(std::string_view field) const {
  const int i = checkedIndex(field);
  return cellNumber(cell(i), fields_[static_cast<size_t>(i)].type);
}

void DataSet::setText(int field, std::string_view value) {
  checkField(field);
  setCell(field, cellFromText(value, fields_[static_cast<size_t>(field)].type));
}

// The value must hold the kind of data the field's type calls for, as later reads take it out by
// that type. A null passes the length check, and a size of 0 sets no limit. The length compared is
// the GBK width, not the byte count of the stored string.
void DataSet::setCell(int field, Cell value) {
  checkField(field);
  if (state_ != State::Edit && state_ != State::Insert) throw DataSetError("dataset not in edit or insert mode");
  const FieldDef& def = fields_[static_cast<size_t>(field)];
  if (value && def.type == FieldType::String && def.size > 0 && gbkWidth(std::get<std::string>(*value)) > def.size) {
    // Cutting the text would lose data without a word: refuse it instead.
    throw DataSetError("value too long for field '" + def.name + "' (size " + std::to_string(def.size) + ")");
  }
  buffer_[static_cast<size_t>(field)] = std::move(value);
}

// The reference points into the edit buffer or the stored row, so it should not be kept across a
// post, a cancel or a change of rows.
const Cell& DataSet::cell(int field) const {
  checkField(field);
  return currentRow()[static_cast<size_t>(field)];
}

const Cell& DataSet::cellAt(int position, int field) const {
  checkField(field);
  if (position < 0 || position >= recordCount()) throw DataSetError("row position out of range");
  return rows_[view_[static_cast<size_t>(position)]][static_cast<size_t>(field)];
}

int DataSet::subscribe(DataSetListener listener) {
  // Ids only count up, so an old id cannot remove a later listener.
  const int id = listeners_.nextId++;
  listeners_.list.emplace_back(id, std::move(listener));
  return id;
}

void DataSet::unsubscribe(int id) {
  std::erase_if(listeners_.list, [id](const auto& entry) { return entry.first == id; });
}

// After two disables the first enable leaves the count at 1 and listeners stay quiet; the second
// brings it to 0 and sends the Reset. A surplus enable does not take the count below zero.
void DataSet::enableControls() {
  if (controlsDisabled_ > 0) --controlsDisabled_;
  if (controlsDisabled_ == 0 && listeners_.missed) {
    // Cleared before the call, so a listener that disables and enables controls itself does not
    // set off another Reset for the same change.
    listeners_.missed = false;
    notify(DataSetChange::Kind::Reset);
  }
}

void DataSet::notify(DataSetChange::Kind kind, int position) {
  if (listeners_.list.empty()) return;
  // Destroyed goes out even while controls are disabled, since there is no later enable at which
  // to report it.
  if (controlsDisabled() && kind != DataSetChange::Kind::Destroyed) {
    listeners_.missed = true;
    return;
  }
  // A listener may unsubscribe while it is told.
  const auto list = listeners_.list;
  // The loop runs over the copy, so a listener removed during the round is still called in it, and
  // one added is first told of the next change.
  for (const auto& entry : list) entry.second(DataSetChange{kind, position});
}

void DataSet::moveCursor(int position) {
  if (position == cursor_) return;
  cursor_ = position;
  notify(DataSetChange::Kind::CursorMoved, cursor_);
}

void DataSet::addIndex(std::string name, std::string fields, IndexOptions options) {
  if (hasIndex(name)) throw DataSetError("duplicate index name '" + name + "'");
  Index index{std::move(name), {}, options};
  size_t start = 0;
  // For "a;b" the parts start at 0 and 2, then start becomes 4 and passes the size of 3. An empty
  // part, as after a trailing ";", is looked up like any other name. The index is stored only
  // after every name was found.
  while (start <= fields.size()) {
    size_t end = fields.find(';', start);
    if (end == std::string::npos) end = fields.size();
    const std::string part = fields.substr(start, end - start);
    const int i = checkedIndex(part);
    index.fields.push_back(i);
    start = end + 1;
  }
  indexes_.push_back(std::move(index));
}

void DataSet::deleteIndex(std::string_view name) {
  auto it = std::find_if(indexes_.begin(), indexes_.end(),
                         [&](const Index& index) { return sameTextAscii(index.name, name); });
  if (it == indexes_.end()) throw DataSetError("index '" + std::string(name) + "' not found");
  const bool wasCurrent = sameTextAscii(indexName_, name);
  indexes_.erase(it);
  // An empty name is accepted without a lookup and puts an open dataset back into the order of
  // rows_.
  if (wasCurrent) setIndexName("");
}

bool DataSet::hasIndex(std::string_view name) const {
  return std::any_of(indexes_.begin(), indexes_.end(),
                     [&](const Index& index) { return sameTextAscii(index.name, name); });
}

void DataSet::setIndexName(std::string_view name) {
  if (!name.empty() && !hasIndex(name)) throw DataSetError("index '" + std::string(name) + "' not found");
  indexName_ = std::string(name);
  if (active()) {
    checkBrowse();
    // The current row is handed over by its row number, so the cursor follows it to its new place
    // in the order.
    rebuildView(cursor_ < 0 ? std::nullopt : std::optional<size_t>(view_[static_cast<size_t>(cursor_)]));
    notify(DataSetChange::Kind::Reset);
  }
}

void DataSet::setFilter(std::string_view text) {
  std::optional<FilterExpression> parsed;
  // Parsed into a local first, so that a throw happens before either filter member is touched.
  if (!text.empty()) parsed.emplace(text);
  filterExpr_ = std::move(parsed);
  filterText_ = std::string(text);
  if (active() && filtered_) {
    checkBrowse();
    rebuildView(std::nullopt);
    notify(DataSetChange::Kind::Reset);
  }
}

void DataSet::setFiltered(bool on) {
  filtered_ = on;
  if (active()) {
    checkBrowse();
    rebuildView(std::nullopt);
    notify(DataSetChange::Kind::Reset);
  }
}

DataPacket DataSet::dataPacket() const {
  // Only posted rows are in rows_, so a pending edit would be missing from the packet. A closed
  // dataset gives its fields and no rows.
  if (state_ == State::Edit || state_ == State::Insert) throw DataSetError("dataset has unposted changes");
  return {fields_, rows_};
}

void DataSet::setDataPacket(DataPacket packet) {
  // Checked before close(), so a packet that fails here leaves the current content in place. Later
  // code indexes cells by field number without looking at the row's length.
  for (const auto& row : packet.rows) {
    if (row.size() != packet.fields.size()) throw DataSetError("data packet row does not match its fields");
  }
  close();
  fields_ = std::move(packet.fields);
  // The old indexes refer to fields by number, which may now be other fields. The filter stays, as
  // it looks up names for each row.
  indexes_.clear();
  indexName_.clear();
  rows_ = std::move(packet.rows);
  state_ = State::Browse;
  rebuildView(std::nullopt);
  notify(DataSetChange::Kind::Reset);
}

int DataSet::checkedIndex(std::string_view field) const {
  const int i = fieldIndex(field);
  if (i < 0) throw DataSetError("field '" + std::string(field) + "' not found");
  return i;
}

void DataSet::checkField(int field) const {
  if (field < 0 || static_cast<size_t>(field) >= fields_.size()) {
    throw DataSetError("field number " + std::to_string(field) + " out of range");
  }
}

void DataSet::checkActive() const {
  if (!active()) throw DataSetError("dataset is closed");
}

// Posts a pending edit, so the state is Browse afterwards. Posting can move the cursor and reorder
// the view, so callers must read cursor_ and view_ only after this call.
void DataSet::checkBrowse() {
  checkActive();
  post();
}

const std::vector<Cell>& DataSet::currentRow() const {
  checkActive();
  if (state_ == State::Edit || state_ == State::Insert) return buffer_;
  if (cursor_ < 0) throw DataSetError("no current record");
  return rows_[view_[static_cast<size_t>(cursor_)]];
}

bool DataSet::rowVisible(const std::vector<Cell>& row) const {
  // Both are needed: a filter text can be set while filtering is off, and filtering can be on
  // without a text.
  if (!filtered_ || !filterExpr_) return true;
  return filterExpr_->matches([&](std::string_view name) {
    const int i = fieldIndex(name);
    if (i < 0) return FieldRef{};
    return FieldRef{&row[static_cast<size_t>(i)], fields_[static_cast<size_t>(i)].type};
  });
}

// Compares field by field, and the first difference decides. Equal rows give false both ways, as
// the sort requires, and then keep the order of their row numbers.
bool DataSet::rowLess(const Index& index, size_t a, size_t b) const {
  for (int field : index.fields) {
    const Cell& x = rows_[a][static_cast<size_t>(field)];
    const Cell& y = rows_[b][static_cast<size_t>(field)];
    int order;
    if (!x || !y) {
      // A null against a value gives 0 - 1 = -1, so it comes first; a descending index turns this
      // round and puts nulls last.
      order = x.has_value() - y.has_value();  // nulls first
    } else if (isTextType(fields_[static_cast<size_t>(field)].type)) {
      const auto& s = std::get<std::string>(*x);
      const auto& t = std::get<std::string>(*y);
      order = index.options.caseInsensitive ? compareTextAscii(s, t) : s.compare(t);
    } else {
      const double p = cellNumber(x, fields_[static_cast<size_t>(field)].type);
      const double q = cellNumber(y, fields_[static_cast<size_t>(field)].type);
      order = p < q ? -1 : (p > q ? 1 : 0);
    }
    if (order != 0) return index.options.descending ? order > 0 : order < 0;
  }
  return false;
}

// Null means no index is in use and the view keeps the order of rows_. The pointer leads into
// indexes_ and holds only until that list changes.
const DataSet::Index* DataSet::currentIndex() const {
  if (indexName_.empty()) return nullptr;
  for (const Index& index : indexes_) {
    if (sameTextAscii(index.name, indexName_)) return &index;
  }
  return nullptr;
}

// Only the new row is placed: rebuilding the whole view on every append would
// make loading a reply of n rows cost n squared steps. The new row has the
// highest number, so among equal keys it goes last, as the stable sort puts it.
void DataSet::placeNewRow(size_t row) {
  if (rowVisible(rows_[row])) {
    auto at = view_.end();
    if (const Index* index = currentIndex())
      at = std::upper_bound(view_.begin(), view_.end(), row,
                            [&](size_t a, size_t b) { return rowLess(*index, a, b); });
    const auto placed = view_.insert(at, row);
    cursor_ = static_cast<int>(placed - view_.begin());
    notify(DataSetChange::Kind::RowInserted, cursor_);
    notify(DataSetChange::Kind::CursorMoved, cursor_);
  } else {
    // The filter hides the new row, so it cannot be current and the cursor goes to the first
    // visible row.
    moveCursor(view_.empty() ? -1 : 0);
  }
  eof_ = bof_ = view_.empty();
}

// Takes a row number, not a position. Without one, or when that row is hidden, the cursor goes to
// the first row. It sends no notification, so callers tell the listeners once their own state is
// settled.
void DataSet::rebuildView(std::optional<size_t> keepRow) {
  view_.clear();
  for (size_t i = 0; i < rows_.size(); ++i) {
    if (rowVisible(rows_[i])) view_.push_back(i);
  }
  if (const Index* index = currentIndex()) {
    // The view is filled in row number order and the sort is stable, so rows with equal keys stay
    // in that order.
    std::stable_sort(view_.begin(), view_.end(), [&](size_t a, size_t b) { return rowLess(*index, a, b); });
  }
  cursor_ = view_.empty() ? -1 : 0;
  if (keepRow) {
    auto it = std::find(view_.begin(), view_.end(), *keepRow);
    if (it != view_.end()) cursor_ = static_cast<int>(it - view_.begin());
  }
  eof_ = bof_ = view_.empty();
}

}  // namespace platform
