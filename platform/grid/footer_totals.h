#pragma once
// The text of a column's footer over the rows the dataset shows.
#include <string>

#include "platform/data/data_set.h"
#include "platform/grid/grid_column.h"

namespace platform {

// Count counts the visible rows; Sum and Average take the column's values that
// are numbers (text that is no number and nulls are left out), Average showing
// nothing when there are none. Numbers go through the footer's format, else
// the column's display format, else as FloatToStr writes them. field is the
// column's field number, -1 when it has none.
std::string footerText(const DataSet& ds, const GridColumn& column, int field);

}  // namespace platform
