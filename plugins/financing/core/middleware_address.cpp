/*
 * Picks the middleware address from a host entry: URL first, then Params, else one built from IP
 * and port. Blank texts are passed over, but a chosen one is returned untrimmed.
 */
#include "plugins/financing/core/middleware_address.h"

#include "platform/core/trim.h"
#include "platform/rpc/target_address.h"
#include "runtime/contract/records.h"

namespace loanwell {

std::string MiddlewareAddress(const rt::THostItem& item) {
  if (!platform::Trim(item.URL).empty()) return item.URL;
  if (!platform::Trim(item.Params).empty()) return item.Params;
  return "http://" + item.IP + ":" + std::to_string(item.Port) + std::string(platform::rpc::kDefaultMiddlewarePath);
}

}  // namespace loanwell
