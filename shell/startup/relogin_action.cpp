/*
 * Adds the re-login action to the shared list and carries it out: ask, announce the closing, then
 * restart. The restart step is a replaceable function, and the default one does not return,
 * because both of its branches end the process.
 */
#include "shell/startup/relogin_action.h"

#include <cerrno>
#include <cstring>

#include <QCoreApplication>

#include "platform/core/detached_process.h"
#include "platform/core/format.h"
#include "platform/gui/form.h"
#include "runtime/contract/message_service.h"
#include "runtime/contract/system_config.h"
#include "shell/core/message_service.h"
#include "shell/core/module_service.h"
#include "shell/core/process_exit.h"

namespace shell {

TActionReLogin::TActionReLogin(TModuleService& host, TMessageService& messages, platform::ActionList& list,
                               std::string programPath, Restart restart)
    : host_(host),
      messages_(messages),
      programPath_(std::move(programPath)),
      restart_(restart ? std::move(restart)
                       : Restart([this](const std::string& path) { RestartProgram(host_, path); })) {
  action_.Category = "系统";
  action_.Caption = "重新登录";
  action_.Name = "ReLogin";
  action_.Tag = list.count() - 1;
  list.add(action_);
  // The handler captures this, so the object must stay alive and in place for as long as the
  // action can be triggered.
  action_.OnExecute = [this] { Execute(); };
  action_.Visible = host_.GetSystemConfig()->ReLoginAction;
}

void TActionReLogin::Execute() {
  if (host_.ShowQuestion("确认<RED>重新登录系统</C>吗?", 0) != platform::mrOk) return;
  messages_.Send(rt::MSG_SYSTEM_CLOSING, 0, 0);
  // Gives the windows a chance to handle events already waiting before the process goes; without a
  // Qt application there is no event queue to run.
  if (QCoreApplication::instance()) QCoreApplication::processEvents();
  restart_(programPath_);
}

void RestartProgram(TModuleService& host, const std::string& programPath) {
  if (platform::SpawnDetached(programPath, {})) EndProcessNow(0);
  // errno is read first, since formatting or logging may overwrite it.
  const std::string reason = std::strerror(errno);
  host.LogError(platform::Format("重新登录时无法启动程序[%s]:%s", programPath, reason));
  EndProcessNow(1);
}

}  // namespace shell
