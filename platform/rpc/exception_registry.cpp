#include "platform/rpc/exception_registry.h"

namespace platform::rpc {

ExceptionRegistry& ExceptionRegistry::instance() {
  static ExceptionRegistry registry;
  return registry;
}

// Only what a middleware may raise: a reply naming a transport failure or a
// fault of our own side must not pass for one.
ExceptionRegistry::ExceptionRegistry() {
  add<EROException>();
  add<EROServerException>();
  add<EROSessionNotFound>();
  add<EROSessionExpired>();
  add<SessionNotFoundException>();
  add<EROUnregisteredServerException>();
}

std::unique_ptr<RemoteError> ExceptionRegistry::create(std::string_view className,
                                                       const std::string& message) const {
  const auto factory = classes_.find(className);
  if (!factory) return std::make_unique<EROUnregisteredServerException>(message);
  return (*factory)(message);
}

}  // namespace platform::rpc
