/*
 * Keeps one pointer to the host, not owned, and answers it in two types; with no host set, each
 * getter gives nullptr.
 */
#include "shell/core/shell_host.h"

#include "runtime/contract/module_service.h"
#include "shell/core/module_service.h"

namespace shell {

namespace {
TModuleService* host = nullptr;  // main thread only, as the windows are
}

rt::IModuleService* ShellHost() { return host; }

TModuleService* ShellModuleService() { return host; }

void SetShellHost(TModuleService* value) { host = value; }

rt::ISkinService* ShellSkin() {
  rt::ISkinService* skin = nullptr;
  if (host) host->GetSkinService(skin);
  return skin;
}

}  // namespace shell
