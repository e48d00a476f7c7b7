#pragma once
// The root of every interface that crosses between the host and the modules.
// Reference counting does nothing: every object is freed by its owner.
#include <cstdint>

#include "runtime/contract/guid.h"

namespace rt {

inline constexpr int32_t S_OK = 0;
inline constexpr int32_t E_NOINTERFACE = int32_t(0x80004002u);

struct IInterface {
  static constexpr Guid IID = guid("{00000000-0000-0000-C000-000000000046}");
  // slots 0-2
  virtual int32_t QueryInterface(const Guid& iid, void** out) = 0;
  virtual int32_t AddRef() = 0;
  virtual int32_t Release() = 0;

 protected:
  // Not virtual: a virtual destructor would take two slots and shift every operation.
  ~IInterface() = default;
};

// The object's I, or nullptr when it does not implement I (or object is nullptr).
template <class I>
I* Supports(IInterface* object) {
  void* found = nullptr;
  if (object == nullptr || object->QueryInterface(I::IID, &found) != S_OK) return nullptr;
  return static_cast<I*>(found);
}

// The one pointer that identifies an object, whichever of its interfaces one holds.
// Compare object references only through this.
inline IInterface* CanonicalObject(IInterface* object) { return Supports<IInterface>(object); }

}  // namespace rt
