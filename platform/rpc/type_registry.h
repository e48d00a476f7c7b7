#pragma once
// Wire types by name, so a reader can create the record a message names.
#include <functional>
#include <memory>
#include <string_view>

#include "platform/rpc/name_registry.h"
#include "platform/rpc/wire_types.h"

namespace platform::rpc {

class TypeRegistry {
 public:
  using Factory = std::function<std::unique_ptr<WireType>()>;

  static TypeRegistry& instance();

  template <class T>
  void add() {
    types_.add(T::kTypeName, [] { return std::make_unique<T>(); });
  }
  template <class T>
  void remove() {
    types_.remove(T::kTypeName);
  }
  // A new object of the registered type, or null for a name nobody registered.
  std::unique_ptr<WireType> create(std::string_view typeName) const;

 private:
  NameRegistry<Factory> types_;
};

}  // namespace platform::rpc
