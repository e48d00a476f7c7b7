#pragma once
// Finding a lookup list's rows by the value of one of their fields, among
// the rows the dataset shows (its filter applies).
#include <string>
#include <string_view>

#include "platform/data/data_set.h"

// The position of the first row whose field shows exactly the text, or
// begins with it when prefix is set (case ignored then); -1 when none does
// or the dataset lacks the field.
int FindLookupRow(const platform::DataSet& list, std::string_view field, std::string_view text, bool prefix);

// What a row's field shows; empty for an unknown field or row.
std::string LookupRowText(const platform::DataSet& list, int row, std::string_view field);
