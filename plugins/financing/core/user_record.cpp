/*
 * Asks the shared host for the password at each call instead of returning the stored field; with
 * no host the result is empty.
 */
#include "plugins/financing/core/user_record.h"

#include "plugins/financing/core/shared_host.h"
#include "runtime/contract/module_service.h"

namespace loanwell {

std::string TUserClass::GetPassword() const {
  std::string password;
  if (rt::IModuleService* host = SharedHost().Host) host->GetParam("Trade.Password", password);
  return password;
}

}  // namespace loanwell
