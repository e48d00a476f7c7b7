#pragma once
// The text of a column's footer over the rows the grid shows.
#include <string>
#include <vector>

#include "platform/data/data_set.h"
#include "platform/grid/grid_column.h"

namespace platform {

// Count counts the visible rows; Sum and Average take the column's values that
// are numbers (text that is no number and nulls are left out), Average showing
// nothing when there are none. Numbers go through the footer's format, else
// the column's display format, else as FloatToStr writes them. field is the
// column's field number, -1 when it has none. rows are the dataset positions
// the grid shows when its column filters leave some out, nullptr for all.
std::string footerText(const DataSet& ds, const GridColumn& column, int field, const std::vector<int>* rows);

}  // namespace platform
