#include "shell/core/shell_host.h"

#include "runtime/contract/module_service.h"

namespace shell {

namespace {
rt::IModuleService* host = nullptr;  // main thread only, as the windows are
}

rt::IModuleService* ShellHost() { return host; }

void SetShellHost(rt::IModuleService* value) { host = value; }

rt::ISkinService* ShellSkin() {
  rt::ISkinService* skin = nullptr;
  if (host) host->GetSkinService(skin);
  return skin;
}

}  // namespace shell
