// The stand-in system module's entry points.
#include "runtime/contract/module_entry.h"
#include "runtime/contract/system_config.h"
#include "testbed/corebay/corebay_module.h"
#include "testbed/corebay/login_dialog.h"

namespace {

// Lives for the whole run: the host and the network service keep references.
corebay::TCorebayModule module;

}  // namespace

extern "C" {

RT_EXPORT const char* InterfaceVersion() { return rt::kInterfaceVersion; }

RT_EXPORT void InitCorebay(rt::IModuleService* host, int32_t*) {
  const std::string title = host->GetSystemConfig()->AppTitle;
  module.Init(host, [title, host](const std::string& user, const std::string& refusal) {
    rt::ISkinService* skin = nullptr;
    host->GetSkinService(skin);
    return corebay::AskCredentials(title, user, refusal, skin);
  });
}

}
