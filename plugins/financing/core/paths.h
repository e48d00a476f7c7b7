#pragma once
// The plug-in's two folder trees: the default tree (under the host's plug-in
// folder) and the user tree (under the host's user folder), each with the
// same subfolders. Files are looked up in the user tree first.
#include <memory>
#include <string>

namespace loanwell {

// One tree; making it creates every folder that is missing (silently, when it cannot).
class TPathsBase {
 public:
  explicit TPathsBase(const std::string& root);

  std::string Root;
  std::string Path;
  std::string Bak, Resource, Report, Lang, Data, Logs, Temp;
};

class TPathsClass {
 public:
  // baseFolder: the plug-in file's folder; moduleName: its file name without extension.
  TPathsClass(std::string baseFolder, std::string moduleName);
  virtual ~TPathsClass() = default;

  // Each setter stores its values and then builds the trees.
  void SetRoots(const std::string& baseFolder, const std::string& defaultRoot, const std::string& userRoot);
  void SetRoots(const std::string& defaultRoot, const std::string& userRoot);
  void SetModuleName(const std::string& moduleName);
  void BuildTrees();

  std::string GetModuleFileName(const std::string& ext) const { return ModuleName + ext; }
  // The user tree's copy of the file when it exists, else the default tree's
  // (existing or not). A blank name means module name + ".dat".
  std::string GetDataFile(const std::string& name) const;

  std::string UserName = "DefaultUser";
  std::string ModuleName;
  std::string BaseFolder;
  std::string DefaultRoot;
  std::string UserRoot;
  std::unique_ptr<TPathsBase> DefaultTree;  // none until a setter ran
  std::unique_ptr<TPathsBase> UserTree;
};

class TPathFiles : public TPathsClass {
 public:
  using TPathsClass::TPathsClass;
  // Today's log file, "yyyy-mm-dd.Log" in a tree's Logs folder: the user
  // tree's when it exists there, else the default tree's.
  std::string GetLogFile() const;
};

}  // namespace loanwell
