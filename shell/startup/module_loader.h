#pragma once
// Loading of the module shared objects: the system module, the modules of
// "Modules.xml" and every plug-in under the plug-in folder, each bound
// through the module contract (version check, then its initialisation).
// Libraries are never unloaded.
#include <string>
#include <vector>

#include "shell/startup/module_check.h"

namespace pugi {
class xml_node;
}

namespace shell {

class TModuleService;

// The system module's file in the program folder.
std::string SystemModuleFile(const std::string& appPath);
// Every file a start-up loads, in its order, as far as it can be told before
// the system module has run; single-order mode leaves out the modules of role 0.
std::vector<std::string> ModuleFilesToLoad(const std::string& appPath, const std::string& modulesPath,
                                           const std::string& pluginsPath, bool singleMode);

class TModuleLoader {
 public:
  // appPath: the program folder, ending in a separator. Every module is
  // first loaded by the check in a process of its own.
  TModuleLoader(TModuleService& host, std::string appPath, TModuleCheck check = DefaultModuleCheck());

  // False when the file cannot be bound; Reason() then tells why.
  bool LoadModule(const std::string& path, const std::string& kind, bool isSystem);
  bool LoadSystemModule(const std::string& path, const std::string& kind) { return LoadModule(path, kind, true); }
  // The system module, the listed modules, then the plug-ins. A missing or
  // failing system module and a missing or malformed module list raise
  // rt::Error; a listed module that fails is shown and skipped.
  bool LoadModules(const std::string& modulesPath);
  // Failures are only logged; always true.
  bool LoadPlugins();
  // Nothing to check yet; the start routine calls it in its place in the order.
  bool CheckModules() { return true; }

  // Checks started before the loader was made, for the loads to take their answers from.
  void TakeStartedChecks(TModuleChecks& started) { checks_.Take(started); }

  const std::string& Reason() const { return reason_; }
  const std::vector<void*>& LoadedLibraries() const { return libraries_; }

 private:
  bool bind(void* library, const std::string& fileName, bool isSystem);
  void loadListedModules(const std::string& modulesPath);
  // Logs each attribute whose name is not one the list knows: a misspelt one
  // would otherwise be skipped in silence. position counts Module elements from 1.
  void reportUnknownAttributes(const pugi::xml_node& module, int position);
  void checkSingleOrderMode();

  TModuleService& host_;
  const std::string appPath_;
  TModuleChecks checks_;
  std::string reason_;
  std::vector<void*> libraries_;
};

}  // namespace shell
