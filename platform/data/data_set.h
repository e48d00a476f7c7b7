#pragma once
// An in-memory dataset: typed fields, rows, a cursor over the visible rows,
// append/edit/post, named indexes that order the rows, a filter, and the data
// packet that saves and restores it. Single-threaded, like the windows that use it.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/data_packet.h"
#include "platform/data/field.h"
#include "platform/data/filter_expression.h"

namespace platform {

// What changed, so a grid that shows the dataset can follow it. Positions are
// 0-based places among the visible rows.
struct DataSetChange {
  enum class Kind {
    Reset,        // structure, rows, order or filter changed as a whole
    RowChanged,   // the row at position was posted in place
    RowInserted,  // a posted new row took position
    RowRemoved,   // the row at position was deleted
    CursorMoved,  // the current row is now the one at position (-1: none)
    Destroyed,    // the dataset is going; forget it without unsubscribing
  };
  Kind kind;
  int position = -1;
};
using DataSetListener = std::function<void(const DataSetChange&)>;

struct IndexOptions {
  bool caseInsensitive = false;
  bool descending = false;
};

class DataSet {
 public:
  enum class State { Inactive, Browse, Edit, Insert };

  DataSet() = default;
  DataSet(DataSet&&) = default;
  DataSet& operator=(DataSet&&) = default;
  ~DataSet();

  // Structure. Field definitions change only while the dataset is closed.
  void addFieldDef(std::string name, FieldType type, uint32_t size = 0);
  void clearFieldDefs();
  const std::vector<FieldDef>& fieldDefs() const { return fields_; }
  // Index of the field (names compared ignoring ASCII case), -1 when absent.
  int fieldIndex(std::string_view name) const;

  // Opens the dataset empty with the current field definitions.
  void createDataSet();
  // Drops the rows; the field definitions stay.
  void close();
  bool active() const { return state_ != State::Inactive; }
  State state() const { return state_; }

  // Cursor over the visible rows (filtered and in index order).
  int recordCount() const { return static_cast<int>(view_.size()); }
  bool isEmpty() const { return view_.empty(); }
  // 1-based number of the current row, 0 when there is none.
  int recNo() const;
  bool eof() const { return eof_; }
  bool bof() const { return bof_; }
  void first();
  void last();
  void next();
  void prior();
  // Moves to the 1-based row number.
  void setRecNo(int recNo);

  // Editing; moving the cursor posts a pending edit first.
  void append();
  void edit();
  void post();
  void cancel();
  void deleteRecord();

  // Values of the current row (of the edit buffer while editing).
  // Fields are given by name or by 0-based number; an unknown field throws.
  std::string text(std::string_view field) const { return text(checkedIndex(field)); }
  std::string text(int field) const;
  bool isNull(std::string_view field) const { return isNull(checkedIndex(field)); }
  bool isNull(int field) const;
  double number(std::string_view field) const;
  // Text is converted to the field's type; throws DataSetError when it cannot be.
  void setText(std::string_view field, std::string_view value) { setText(checkedIndex(field), value); }
  void setText(int field, std::string_view value);
  void setCell(int field, Cell value);
  const Cell& cell(int field) const;

  // A visible row by its 0-based position, without moving the cursor. Rows
  // read as posted: an edit in progress shows only after it is posted.
  const Cell& cellAt(int position, int field) const;
  // Calls visit(cell) with the field's cell of every visible row, in order,
  // as cellAt would give them. The field is checked once for the whole pass,
  // so totals over many rows do not pay a call and two checks per row.
  template <typename Visit>
  void forEachCell(int field, Visit&& visit) const {
    checkField(field);
    const size_t column = static_cast<size_t>(field);
    // Each row's cells are an allocation of their own: asking for a row's
    // cell well before it is read keeps the pass from waiting on memory.
    constexpr size_t kAhead = 32;
    const size_t count = view_.size();
    for (size_t i = 0; i < count; ++i) {
      if (i + kAhead < count) __builtin_prefetch(rows_[view_[i + kAhead]].data() + column);
      visit(rows_[view_[i]][column]);
    }
  }

  // Listeners hear of every change while controls are enabled; a dataset
  // moved into another leaves them behind. Returns the id to unsubscribe with.
  int subscribe(DataSetListener listener);
  void unsubscribe(int id);
  // Listeners hear nothing while controls are disabled (nesting counts); when
  // the last enable comes after a change, they hear one Reset.
  void disableControls() { ++controlsDisabled_; }
  void enableControls();
  bool controlsDisabled() const { return controlsDisabled_ > 0; }

  // Named indexes over ";"-separated field names. The current index orders the rows.
  void addIndex(std::string name, std::string fields, IndexOptions options = {});
  void deleteIndex(std::string_view name);
  bool hasIndex(std::string_view name) const;
  void setIndexName(std::string_view name);
  const std::string& indexName() const { return indexName_; }

  // The filter text applies while filtering is on. A malformed text throws
  // and leaves the previous filter in force.
  void setFilter(std::string_view text);
  const std::string& filter() const { return filterText_; }
  void setFiltered(bool on);
  bool filtered() const { return filtered_; }

  // Every row (regardless of the filter) with the field definitions.
  DataPacket dataPacket() const;
  std::string dataPacketBytes() const { return encodeDataPacket(dataPacket()); }
  // Replaces structure and rows and opens the dataset on the first row.
  void setDataPacket(DataPacket packet);
  void setDataPacketBytes(std::string_view bytes) { setDataPacket(decodeDataPacket(bytes)); }
  // Copies structure and all rows of another dataset.
  void copyFrom(const DataSet& other) { setDataPacket(other.dataPacket()); }

 private:
  struct Index {
    std::string name;
    std::vector<int> fields;
    IndexOptions options;
  };

  int checkedIndex(std::string_view field) const;
  void checkField(int field) const;
  void checkActive() const;
  void checkBrowse();
  const std::vector<Cell>& currentRow() const;
  bool rowVisible(const std::vector<Cell>& row) const;
  bool rowLess(const Index& index, size_t a, size_t b) const;
  // Rebuilds the visible order and puts the cursor on the given row when it is visible.
  void placeNewRow(size_t row);
  void rebuildView(std::optional<size_t> keepRow);
  const Index* currentIndex() const;
  void notify(DataSetChange::Kind kind, int position = -1);
  void moveCursor(int position);

  // Not carried over by moves: a listener belongs to one dataset.
  struct Listeners {
    Listeners() = default;
    Listeners(const Listeners&) {}
    Listeners& operator=(const Listeners&) { return *this; }
    std::vector<std::pair<int, DataSetListener>> list;
    int nextId = 1;
    bool missed = false;  // a change went unheard while controls were disabled
  };

  std::vector<FieldDef> fields_;
  std::vector<std::vector<Cell>> rows_;
  std::vector<size_t> view_;  // row numbers in visible order
  int cursor_ = -1;           // position in view_
  bool eof_ = true;
  bool bof_ = true;
  State state_ = State::Inactive;
  std::vector<Cell> buffer_;  // the row being edited or inserted
  int controlsDisabled_ = 0;
  std::vector<Index> indexes_;
  std::string indexName_;
  std::string filterText_;
  std::optional<FilterExpression> filterExpr_;
  bool filtered_ = false;
  Listeners listeners_;
};

}  // namespace platform
