/*
 * Fills in one action and adds it to the list given.
 */
#include "shell/settings/params_action.h"

#include "runtime/contract/system_config.h"
#include "shell/core/module_service.h"
#include "shell/settings/params_dialog.h"

namespace shell {

TModuleParams::TModuleParams(TModuleService& host, platform::ActionList& list) {
  action_.Name = "Params";
  action_.Category = "系统";
  action_.Caption = "设置";
  // Read once, here: a later change of ParamsAction does not reach this action.
  action_.Visible = host.GetSystemConfig()->ParamsAction;
  action_.OnExecute = [] { ShowParamsDialog(); };
  list.add(action_);
}

}  // namespace shell
