#pragma once
// The order a grid shows the dataset's rows in when the user sorted by titles.
#include <vector>

#include "platform/data/data_set.h"

namespace platform {

struct SortLevel {
  int field = 0;  // field number in the dataset
  bool descending = false;
};

// The visible positions of the dataset's rows, ordered by the levels in turn.
// Nulls come first; texts compare as GBK bytes with ASCII case ignored, which
// puts common Chinese words in pinyin order as the users know it; numbers and
// dates by value. Rows equal in every level keep the dataset's order.
std::vector<int> sortedPositions(const DataSet& ds, const std::vector<SortLevel>& levels);

}  // namespace platform
