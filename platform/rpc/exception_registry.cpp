#include "platform/rpc/exception_registry.h"

namespace platform::rpc {

ExceptionRegistry& ExceptionRegistry::instance() {
  static ExceptionRegistry registry;
  return registry;
}

ExceptionRegistry::ExceptionRegistry() {
  add<EROException>();
  add<EROServerException>();
  add<EROSessionNotFound>();
  add<EROSessionExpired>();
  add<SessionNotFoundException>();
  add<EROUnregisteredServerException>();
  add<EROInvalidMessage>();
  add<EROMessageInUse>();
  add<EIdException>();
  add<EIdSocketError>();
  add<EIdConnectException>();
  add<EIdConnClosedGracefully>();
  add<EIdReadTimeout>();
  add<EIdHTTPProtocolException>();
}

std::unique_ptr<RemoteError> ExceptionRegistry::create(std::string_view className,
                                                       const std::string& message) const {
  const auto factory = classes_.find(className);
  if (!factory) return std::make_unique<EROServerException>(message);
  return (*factory)(message);
}

}  // namespace platform::rpc
