/*
 * Sets up the action once, with its visibility taken from the configuration at construction, which
 * must exist by then; executing it calls ShowLockScreen.
 */
#include "shell/lock/lock_screen_action.h"

#include "runtime/contract/system_config.h"
#include "shell/core/module_service.h"
#include "shell/lock/lock_screen.h"

namespace shell {

TModuleLockScreen::TModuleLockScreen(TModuleService& host, platform::ActionList& list) {
  const rt::TSystemConfig& config = *host.GetSystemConfig();
  action_.Name = "LockScreen";
  action_.Category = "系统";
  action_.Caption = "锁屏";
  action_.Visible = !config.SingleMarketFlag && config.LockAction;
  action_.OnExecute = [] { ShowLockScreen(); };
  list.add(action_);
}

}  // namespace shell
