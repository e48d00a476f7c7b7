/*
 * Works out a sorted list of row positions and leaves the records where they are. readKeys turns a
 * sort level into arrays of ready-made keys, compareAt compares two rows within one level, and
 * sortedPositions goes through the levels until one tells the rows apart. The key arrays are
 * indexed by the dataset's row position, so they fit only the rows as they stood when read.
 */
#include "platform/grid/row_order.h"

#include <algorithm>
#include <numeric>

#include "platform/core/gbk.h"

namespace platform {
namespace {

// One level's keys, read once: a sort compares each row many times.
struct LevelKeys {
  bool descending = false;
  bool text = false;
  // False marks a null; its slot in texts or numbers keeps the default and is not compared.
  std::vector<bool> present;
  std::vector<std::string> texts;
  std::vector<double> numbers;
};

LevelKeys readKeys(const DataSet& ds, const SortLevel& level) {
  LevelKeys keys;
  keys.descending = level.descending;
  const FieldType type = ds.fieldDefs()[static_cast<size_t>(level.field)].type;
  keys.text = isTextType(type);
  const int count = ds.recordCount();
  keys.present.resize(static_cast<size_t>(count));
  if (keys.text) {
    keys.texts.resize(static_cast<size_t>(count));
  } else {
    keys.numbers.resize(static_cast<size_t>(count));
  }
  for (int i = 0; i < count; ++i) {
    const Cell& cell = ds.cellAt(i, level.field);
    keys.present[static_cast<size_t>(i)] = cell.has_value();
    if (!cell) continue;
    if (keys.text) {
      std::size_t lost = 0;  // a sort key needs no report of what GBK cannot hold
      keys.texts[static_cast<size_t>(i)] = asciiUpper(toGbk(std::get<std::string>(*cell), lost));
    } else {
      keys.numbers[static_cast<size_t>(i)] = cellNumber(cell, type);
    }
  }
  return keys;
}

int compareAt(const LevelKeys& keys, int a, int b) {
  const auto x = static_cast<size_t>(a), y = static_cast<size_t>(b);
  // A null against a value gives 0 - 1 = -1, so the null comes first; two nulls give 0 and leave
  // the choice to the next level.
  if (!keys.present[x] || !keys.present[y]) return static_cast<int>(keys.present[x]) - static_cast<int>(keys.present[y]);
  if (keys.text) return keys.texts[x].compare(keys.texts[y]);
  return keys.numbers[x] < keys.numbers[y] ? -1 : (keys.numbers[x] > keys.numbers[y] ? 1 : 0);
}

}  // namespace

std::vector<int> sortedPositions(const DataSet& ds, const std::vector<SortLevel>& levels) {
  std::vector<int> order(static_cast<size_t>(ds.recordCount()));
  std::iota(order.begin(), order.end(), 0);
  std::vector<LevelKeys> keys;
  for (const SortLevel& level : levels) keys.push_back(readKeys(ds, level));
  // The order starts as 0, 1, 2 and so on, and the stable sort keeps it among ties; with no levels
  // the result is that order itself.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    for (const LevelKeys& level : keys) {
      const int c = compareAt(level, a, b);
      // Descending turns the whole comparison round, nulls included, so they come last there.
      if (c != 0) return level.descending ? c > 0 : c < 0;
    }
    return false;
  });
  return order;
}

}  // namespace platform
