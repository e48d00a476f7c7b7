#pragma once
// The "Params" action of the shared action list: opens the settings dialog.
// Shown only when the configuration's ParamsAction is on.
#include "platform/window/action_list.h"

namespace shell {

class TModuleService;

class TModuleParams {
 public:
  TModuleParams(TModuleService& host, platform::ActionList& list);

  platform::Action& Action() { return action_; }

 private:
  platform::Action action_;
};

}  // namespace shell
