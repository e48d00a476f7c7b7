/*
 * Builds the three actions after one another on the main window's single action list, so the order
 * of the calls is the order in which they register there. The returned struct owns them.
 */
#include "shell/startup/shell_actions.h"

#include "shell/core/main_window_service.h"
#include "shell/lock/lock_screen_action.h"
#include "shell/settings/params_action.h"
#include "shell/startup/relogin_action.h"

namespace shell {

// Defined here because unique_ptr needs the complete types to delete them, and the header only
// declares them.
TShellActions::~TShellActions() = default;

std::unique_ptr<TShellActions> CreateShellActions(TModuleService& host, TMessageService& messages,
                                                  TMainWindowService& mainWindow, const std::string& programPath) {
  auto actions = std::make_unique<TShellActions>();
  actions->lockScreen = std::make_unique<TModuleLockScreen>(host, *mainWindow.GetActionList());
  actions->params = std::make_unique<TModuleParams>(host, *mainWindow.GetActionList());
  actions->reLogin = std::make_unique<TActionReLogin>(host, messages, *mainWindow.GetActionList(), programPath);
  return actions;
}

}  // namespace shell
