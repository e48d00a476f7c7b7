/*
 * Keeps object pointers in a vector and finds them by plain pointer comparison.
 */
#include "runtime/core/module_list.h"

#include <algorithm>

namespace rt {

int TModuleList::Add(IInterface* item) {
  items_.push_back(item);
  return static_cast<int>(items_.size()) - 1;
}

int TModuleList::IndexOf(IInterface* item) const {
  const auto found = std::find(items_.begin(), items_.end(), item);
  return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

// Takes out the first match only; later items move down one place, so indexes kept for them go
// stale.
int TModuleList::Remove(IInterface* item) {
  const int index = IndexOf(item);
  if (index >= 0) items_.erase(items_.begin() + index);
  return index;
}

}  // namespace rt
