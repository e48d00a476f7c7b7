#pragma once
// The server list window's rows: the dataset its grid layout made, whose
// second, third and fourth fields hold name, address and port.
#include <string>

#include "platform/data/data_set.h"

namespace cashgate {

// Fields of the dataset that hold a server, in its field order.
constexpr int kServerNameField = 1, kServerIPField = 2, kServerPortField = 3;

// Appends a row for every listed server whose name is not blank. Throws
// platform::DataSetError when the dataset has fewer than four fields.
void LoadServerRows(const std::string& prefix, platform::DataSet& rows);
// Writes the rows, in the dataset's order, as the whole list.
void SaveServerRows(const std::string& prefix, const platform::DataSet& rows);

}  // namespace cashgate
