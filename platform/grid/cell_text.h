#pragma once
// What a column makes of a stored value: the text it shows, and the state of
// its check box.
#include <string>

#include "platform/data/field.h"
#include "platform/grid/grid_column.h"

namespace platform {

// A listed code shows its lookup text; a number or date goes through the
// column's display format when it has one; anything else shows as stored.
std::string columnText(const GridColumn& column, const Cell& cell, FieldType type);

enum class CheckState { Unchecked, Checked, Greyed };

// A value that is neither the checked nor the greyed one counts as unchecked.
CheckState checkStateOf(const CheckValues& values, const std::string& stored);
// What a click writes: a ticked box clears, any other box ticks.
const std::string& toggledValue(const CheckValues& values, CheckState current);

}  // namespace platform
