#include "plugins/financing/core/plugin_binding.h"

#include <filesystem>
#include <memory>

#include "plugins/financing/core/commons.h"
#include "plugins/financing/core/data_module.h"
#include "plugins/financing/core/params.h"
#include "plugins/financing/core/shared_host.h"
#include "plugins/financing/core/word_data.h"
#include "runtime/contract/module_service.h"

namespace loanwell {
namespace {

// The user tree waits for the login; the shipped dictionary is checked now, so
// a damaged one stops the plug-in before it registers anything.
void checkShippedDictionary(rt::IModuleService& host) {
  std::string pluginsPath;
  host.GetPluginsPath(pluginsPath);
  TPathsClass paths(GetModulePath(), kModuleName);
  paths.SetRoots(pluginsPath, "");
  const std::string file = paths.GetDataFile("");
  std::error_code failed;
  if (std::filesystem::exists(file, failed)) TXMLBase check(file);
}

}  // namespace

void BindHost(rt::IModuleService* host) {
  checkShippedDictionary(*host);
  TSharedHost& shared = SharedHost();
  shared.Host = host;
  // One application object serves host and plug-in alike: nothing to adopt.
  host->GetSkinService(shared.Skin);
  SetWordData(std::make_unique<TWordData>(GetModulePath() + "WordData.ini"));
  SetPBDM(std::make_unique<TPBDM>(*host));
}

}  // namespace loanwell
