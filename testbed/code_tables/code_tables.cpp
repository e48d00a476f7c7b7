/*
 * Finds the code tables through a path fixed at build time and copies them into a caller's XML
 * folder.
 */
#include "testbed/code_tables/code_tables.h"

namespace testbed {

std::filesystem::path codeTablesFolder() { return CODE_TABLES_DIR; }

void copyCodeTables(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder / "XML");
  for (const auto& table : std::filesystem::directory_iterator(codeTablesFolder())) {
    // Overwriting lets a folder be filled again without an error.
    std::filesystem::copy_file(table.path(), folder / "XML" / table.path().filename(),
                               std::filesystem::copy_options::overwrite_existing);
  }
}

}  // namespace testbed
