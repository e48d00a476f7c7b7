#pragma once
// The testbed's XML code tables (T_Province.xml and the others).
#include <filesystem>

namespace testbed {

// The folder that holds them in the source tree.
std::filesystem::path codeTablesFolder();
// Copies every table into folder/XML, as a caller keeps them.
void copyCodeTables(const std::filesystem::path& folder);

}  // namespace testbed
