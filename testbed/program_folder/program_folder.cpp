#include "testbed/program_folder/program_folder.h"

#include <string>
#include <string_view>

namespace testbed {

namespace fs = std::filesystem;

namespace {

void copyFrom(const fs::path& bin, const fs::path& folder, const std::string& name) {
  fs::copy_file(bin / name, folder / name, fs::copy_options::overwrite_existing);
}

// Every shared library of ours and the files looked up beside them.
void copyLibraries(const fs::path& bin, const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(bin)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && name.starts_with("lib") && name.ends_with(".so")) copyFrom(bin, folder, name);
  }
  copyFrom(bin, folder, "ming-form.ttf");
}

}  // namespace

void layOutClientFolder(const fs::path& bin, const fs::path& folder, ClientFolderLayout layout) {
  fs::create_directories(folder);
  // ModuleCheck loads every module first; without it Client refuses them all.
  for (const char* name : {"Client", "ModuleCheck"}) copyFrom(bin, folder, name);
  if (layout.systemModule) copyFrom(bin, folder, "Corebay.so");
  if (layout.libraries == Libraries::Copied) copyLibraries(bin, folder);
}

void layOutCashgateFolder(const fs::path& bin, const fs::path& folder) {
  fs::create_directories(folder);
  copyFrom(bin, folder, "Cashgate.so");
  copyLibraries(bin, folder);
}

}  // namespace testbed
