/*
 * Works out the folder names of both trees and finds files in them. The setters store roots or the
 * module name and rebuild both trees through BuildTrees; GetDataFile and GetLogFile then test the
 * user tree for the file and otherwise name the default tree's, or BaseFolder's when there is no
 * tree.
 */
#include "plugins/financing/core/paths.h"

#include <filesystem>

#include "platform/core/date_time.h"
#include "platform/core/format_date_time.h"
#include "platform/core/paths.h"
#include "platform/core/trim.h"

namespace loanwell {
namespace {

bool fileExists(const std::string& path) {
  std::error_code failed;
  return std::filesystem::is_regular_file(path, failed);
}

// A blank root means no tree, not one at the file system's root. Root "/opt/p" with module
// "Loanwell" gives "/opt/p/Loanwell/".
std::unique_ptr<TPathsBase> treeUnder(const std::string& root, const std::string& moduleName) {
  if (platform::Trim(root).empty()) return nullptr;
  return std::make_unique<TPathsBase>(platform::withTrailingSeparator(root) + moduleName + "/");
}

}  // namespace

// The subfolder names are appended directly, so root must end in a separator.
TPathsBase::TPathsBase(const std::string& root)
    : Root(root),
      Path(root),
      Bak(root + "Bak/"),
      Resource(root + "Resource/"),
      Report(root + "Report/"),
      Lang(root + "Lang/"),
      Data(root + "Data/"),
      Logs(root + "Logs/"),
      Temp(root + "Temp/") {
  for (const std::string* folder : {&Path, &Bak, &Resource, &Report, &Lang, &Data, &Logs, &Temp})
    platform::forceDirectories(*folder);
}

TPathsClass::TPathsClass(std::string baseFolder, std::string moduleName)
    : ModuleName(std::move(moduleName)), BaseFolder(baseFolder), DefaultRoot(baseFolder), UserRoot(baseFolder) {}

void TPathsClass::SetRoots(const std::string& baseFolder, const std::string& defaultRoot, const std::string& userRoot) {
  BaseFolder = baseFolder;
  SetRoots(defaultRoot, userRoot);
}

// Leaves BaseFolder as it was. A blank userRoot is allowed and leaves only the default tree.
void TPathsClass::SetRoots(const std::string& defaultRoot, const std::string& userRoot) {
  DefaultRoot = defaultRoot;
  UserRoot = userRoot;
  BuildTrees();
}

void TPathsClass::SetModuleName(const std::string& moduleName) {
  ModuleName = moduleName;
  BuildTrees();
}

// Replaces both tree objects, so pointers to the old ones die here. A changed UserName takes
// effect only through this call, and only while the module name is blank.
void TPathsClass::BuildTrees() {
  if (platform::Trim(ModuleName).empty()) {
    DefaultTree = std::make_unique<TPathsBase>(BaseFolder);
    UserTree = std::make_unique<TPathsBase>(BaseFolder + UserName + "/");
    return;
  }
  DefaultTree = treeUnder(DefaultRoot, ModuleName);
  UserTree = treeUnder(UserRoot, ModuleName);
}

std::string TPathsClass::GetDataFile(const std::string& name) const {
  const std::string fileName = platform::Trim(name).empty() ? GetModuleFileName(".dat") : name;
  if (UserTree && fileExists(UserTree->Root + fileName)) return UserTree->Root + fileName;
  return (DefaultTree ? DefaultTree->Root : BaseFolder) + fileName;
}

std::string TPathFiles::GetLogFile() const {
  // The date is that of the call, so a caller that keeps the name keeps that day's file.
  const std::string fileName = platform::FormatDateTime("yyyy-mm-dd", platform::Now()) + ".Log";
  if (UserTree && fileExists(UserTree->Logs + fileName)) return UserTree->Logs + fileName;
  return (DefaultTree ? DefaultTree->Logs : BaseFolder) + fileName;
}

}  // namespace loanwell
