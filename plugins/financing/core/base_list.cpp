/*
 * Throws EListError with the offending number in its text when a range check in TBaseList fails.
 */
#include "plugins/financing/core/base_list.h"

namespace loanwell {

void RaiseListIndexError(int32_t index) {
  throw EListError("List index out of bounds (" + std::to_string(index) + ")");
}

void RaiseListCapacityError(int32_t capacity) {
  throw EListError("List capacity out of bounds (" + std::to_string(capacity) + ")");
}

}  // namespace loanwell
