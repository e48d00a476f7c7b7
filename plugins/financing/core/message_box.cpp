/*
 * Forwards messages to the host's dialogs, looking the host up on every call; without a host the
 * message is dropped.
 */
#include "plugins/financing/core/message_box.h"

#include "plugins/financing/core/shared_host.h"
#include "runtime/contract/module_service.h"

namespace loanwell {

int32_t TMessBoxClass::ShowWarning(const std::string& text) const {
  if (rt::IModuleService* host = SharedHost().Host) host->ShowWarning(text);
  return 0;
}

int32_t TMessBoxClass::ShowInfo(const std::string& text) const {
  if (rt::IModuleService* host = SharedHost().Host) host->ShowInfo(text);
  return 0;
}

int32_t TMessBoxClass::Ask(const std::string& text, int32_t mode) const {
  rt::IModuleService* host = SharedHost().Host;
  // Without a host the answer is 0, which differs from OK (1), so an unasked question never counts
  // as confirmed.
  return host ? host->ShowQuestion(text, mode) : 0;
}

}  // namespace loanwell
