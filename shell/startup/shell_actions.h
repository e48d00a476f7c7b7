#pragma once
// The shell's own actions, added to the shared action list after the login.
#include <memory>
#include <string>

namespace shell {

class TActionReLogin;
class TMainWindowService;
class TMessageService;
class TModuleService;

struct TShellActions {
  std::unique_ptr<TActionReLogin> reLogin;
  ~TShellActions();
};

// The lock-screen and settings actions come before "ReLogin" once their
// windows exist; until then only "ReLogin" is made.
std::unique_ptr<TShellActions> CreateShellActions(TModuleService& host, TMessageService& messages,
                                                  TMainWindowService& mainWindow, const std::string& programPath);

}  // namespace shell
