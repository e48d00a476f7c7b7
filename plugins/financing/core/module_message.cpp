#include "plugins/financing/core/module_message.h"

#include "runtime/contract/message_service.h"

namespace loanwell {

TModuleMesseage::TModuleMesseage(std::function<void()> onLoginDone, rt::IMessageService* messages)
    : onLoginDone_(std::move(onLoginDone)), messages_(messages) {}

void TModuleMesseage::HandleMessage(rt::TMessage& message) {
  switch (message.Msg) {
    case rt::MSG_LOGIN_DONE:
      if (onLoginDone_) onLoginDone_();
      break;
    case 0xE50A:
    case 0xE50B:
      if (messages_) messages_->Send(message.Msg, message.wParam, message.lParam);
      break;
    default:
      break;
  }
}

}  // namespace loanwell
