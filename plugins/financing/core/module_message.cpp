/*
 * Sorts the messages that WndProc lets through: the login and closing notices run their callbacks,
 * two are sent on, and the rest are dropped.
 */
#include "plugins/financing/core/module_message.h"

#include "runtime/contract/message_service.h"

namespace loanwell {

TModuleMesseage::TModuleMesseage(std::function<void()> onLoginDone, std::function<void()> onClosing,
                                 rt::IMessageService* messages)
    : onLoginDone_(std::move(onLoginDone)), onClosing_(std::move(onClosing)), messages_(messages) {}

void TModuleMesseage::HandleMessage(rt::TMessage& message) {
  switch (message.Msg) {
    case rt::MSG_LOGIN_DONE:
      if (onLoginDone_) onLoginDone_();
      break;
    case rt::MSG_SYSTEM_CLOSING:
      if (onClosing_) onClosing_();
      break;
    case 0xE50A:
    case 0xE50B:
      // Id and parameters go on unchanged; Result is not touched, so it stays 0.
      if (messages_) messages_->Send(message.Msg, message.wParam, message.lParam);
      break;
    default:
      break;
  }
}

}  // namespace loanwell
