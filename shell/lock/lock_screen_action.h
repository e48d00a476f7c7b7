#pragma once
// The "LockScreen" action of the shared action list: runs the lock screen.
// Shown only when the configuration's LockAction is on and the program is
// not in single-quote mode.
#include "platform/window/action_list.h"

namespace shell {

class TModuleService;

class TModuleLockScreen {
 public:
  TModuleLockScreen(TModuleService& host, platform::ActionList& list);

  platform::Action& Action() { return action_; }

 private:
  platform::Action action_;
};

}  // namespace shell
