// The two exports of Loanwell.so.
#include "plugins/financing/core/plugin_binding.h"
#include "plugins/financing/windows/financing_windows.h"
#include "runtime/contract/module_entry.h"

extern "C" {

RT_EXPORT const char* InterfaceVersion() { return loanwell::kPluginInterfaceVersion; }

// The windows are installed before the host is bound. The second parameter is unnamed, and nothing
// is written through it.
RT_EXPORT void InitModule(rt::IModuleService* host, int32_t*) {
  loanwell::InstallFinancingWindows();
  loanwell::BindHost(host);
}
}
