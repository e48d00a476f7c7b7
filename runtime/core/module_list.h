#pragma once
// The host's list of registered module objects, in registration order.
// Items are object references the list does not own.
#include <cstddef>
#include <vector>

#include "runtime/contract/interface.h"

namespace rt {

class TModuleList {
 public:
  int Add(IInterface* item);
  IInterface* GetItem(std::size_t index) const { return items_.at(index); }
  // -1 when absent; compare canonical references (CanonicalObject).
  int IndexOf(IInterface* item) const;
  // Index the item had, -1 when absent.
  int Remove(IInterface* item);
  std::size_t Count() const { return items_.size(); }
  void Clear() { items_.clear(); }

 private:
  std::vector<IInterface*> items_;
};

}  // namespace rt
