#include "shell/startup/shell_actions.h"

#include "shell/core/main_window_service.h"
#include "shell/startup/relogin_action.h"

namespace shell {

TShellActions::~TShellActions() = default;

std::unique_ptr<TShellActions> CreateShellActions(TModuleService& host, TMessageService& messages,
                                                  TMainWindowService& mainWindow, const std::string& programPath) {
  auto actions = std::make_unique<TShellActions>();
  actions->reLogin = std::make_unique<TActionReLogin>(host, messages, *mainWindow.GetActionList(), programPath);
  return actions;
}

}  // namespace shell
