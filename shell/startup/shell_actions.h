#pragma once
// The shell's own actions, added to the shared action list after the login.
#include <memory>
#include <string>

namespace shell {

class TActionReLogin;
class TMainWindowService;
class TMessageService;
class TModuleLockScreen;
class TModuleParams;
class TModuleService;

struct TShellActions {
  std::unique_ptr<TModuleLockScreen> lockScreen;
  std::unique_ptr<TModuleParams> params;
  std::unique_ptr<TActionReLogin> reLogin;
  ~TShellActions();
};

// "LockScreen", "Params" and "ReLogin", in this order.
std::unique_ptr<TShellActions> CreateShellActions(TModuleService& host, TMessageService& messages,
                                                  TMainWindowService& mainWindow, const std::string& programPath);

}  // namespace shell
