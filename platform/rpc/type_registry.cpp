/*
 * Keeps one process-wide registry, built on first use, and creates wire objects through the
 * factory stored under their name.
 */
#include "platform/rpc/type_registry.h"

namespace platform::rpc {

TypeRegistry& TypeRegistry::instance() {
  static TypeRegistry registry;
  return registry;
}

std::unique_ptr<WireType> TypeRegistry::create(std::string_view typeName) const {
  const auto factory = types_.find(typeName);
  return factory ? (*factory)() : nullptr;
}

}  // namespace platform::rpc
