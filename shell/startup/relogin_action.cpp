#include "shell/startup/relogin_action.h"

#include <QCoreApplication>

#include "platform/gui/form.h"
#include "runtime/contract/message_service.h"
#include "runtime/contract/system_config.h"
#include "shell/core/message_service.h"
#include "shell/core/module_service.h"
#include "shell/startup/detached_process.h"
#include "shell/startup/process_exit.h"

namespace shell {

TActionReLogin::TActionReLogin(TModuleService& host, TMessageService& messages, platform::ActionList& list,
                               std::string programPath, Restart restart)
    : host_(host),
      messages_(messages),
      programPath_(std::move(programPath)),
      restart_(restart ? std::move(restart) : Restart(RestartProgram)) {
  action_.Category = "系统";
  action_.Caption = "重新登录";
  action_.Name = "ReLogin";
  action_.Tag = list.count() - 1;
  list.add(action_);
  action_.OnExecute = [this] { Execute(); };
  action_.Visible = host_.GetSystemConfig()->ReLoginAction;
}

void TActionReLogin::Execute() {
  if (host_.ShowQuestion("确认<RED>重新登录系统</C>吗?", 0) != platform::mrOk) return;
  messages_.Send(rt::MSG_SYSTEM_CLOSING, 0, 0);
  if (QCoreApplication::instance()) QCoreApplication::processEvents();
  restart_(programPath_);
}

void RestartProgram(const std::string& programPath) {
  SpawnDetached(programPath, {});
  EndProcessNow(0);
}

}  // namespace shell
