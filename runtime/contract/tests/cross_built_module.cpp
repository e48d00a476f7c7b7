// A module built apart from the test that loads it, as a real module is built
// apart from the host. It reads what the host set and answers through the host.
#include <string>

#include "platform/core/string_list.h"
#include "runtime/contract/error.h"
#include "runtime/contract/interface_module.h"
#include "runtime/contract/module_entry.h"
#include "runtime/contract/module_interfaces.h"
#include "runtime/contract/system_config.h"

namespace {

class CrossBuiltModule : public rt::Implements<rt::TInterfaceModule, rt::IModule, rt::IModuleCommand> {
 public:
  void GetModuleName(std::string& name) override { name = "CrossBuilt"; }
  bool ExecuteCommand(const std::string& command, int32_t param) override {
    if (command == "Fail") throw rt::Error("module failed with " + std::to_string(param));
    return command == "Ping";
  }
};

CrossBuiltModule module;

// What the module sees of the host's records, as one line the test compares.
std::string seenByModule(rt::IModuleService* host) {
  const rt::TSystemConfig* config = host->GetSystemConfig();
  std::string seen = config->AppTitle + "|" + std::to_string(config->LockScreenTime) + "|" +
                     (config->SingleModeFlag ? "single" : "normal") + "|" + config->WayList->value("Line1") + "|" +
                     (config->LayoutTag == rt::kSystemConfigLayout ? "same layout" : "other layout");
  rt::TDataInfo info;
  if (!host->GetData("Trade", info) || info.Flags != rt::kDataPointer) return seen + "|no server item";
  const auto* item = static_cast<rt::TServerItem*>(info.PtrValue);
  return seen + "|" + item->Kind + "|" + std::to_string(item->ReadTimeOut) + "|" + std::to_string(item->RecvCount) +
         "|" + item->Hosts.at(1).IP + ":" + std::to_string(item->Hosts.at(1).Port) + "|" +
         std::to_string(item->ActiveHost);
}

}  // namespace

extern "C" {

RT_EXPORT const char* InterfaceVersion() { return rt::kInterfaceVersion; }

RT_EXPORT void InitModule(rt::IModuleService* host, int32_t* cell) {
  host->SetParam("CrossBuilt.Seen", seenByModule(host));
  host->RegisterModule(static_cast<rt::IModule*>(&module));
}

}
