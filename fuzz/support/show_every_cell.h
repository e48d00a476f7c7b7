#pragma once
// Reads every cell of a dataset as its text, as a grid that shows it does.
#include "platform/data/data_set.h"

namespace fuzz {

inline void showEveryCell(platform::DataSet& dataSet) {
  const int fields = static_cast<int>(dataSet.fieldDefs().size());
  for (dataSet.first(); !dataSet.eof(); dataSet.next())
    for (int field = 0; field < fields; ++field) dataSet.text(field);
}

}  // namespace fuzz
