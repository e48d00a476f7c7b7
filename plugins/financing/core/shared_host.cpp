/*
 * Makes the one TSharedHost on first call, its pointers null.
 */
#include "plugins/financing/core/shared_host.h"

namespace loanwell {

TSharedHost& SharedHost() {
  static TSharedHost refs;
  return refs;
}

}  // namespace loanwell
