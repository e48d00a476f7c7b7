#pragma once
// Maps the class name of an exception reply to the class raised on our side.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/rpc/name_registry.h"
#include "platform/rpc/remote_error.h"

namespace platform::rpc {

class ExceptionRegistry {
 public:
  using Factory = std::function<std::unique_ptr<RemoteError>(const std::string& message)>;

  // Holds the server-side classes of remote_error.h from the start.
  static ExceptionRegistry& instance();

  template <class T>
  void add() {
    classes_.add(T::kClassName, [](const std::string& message) { return std::make_unique<T>(message); });
  }
  template <class T>
  void remove() {
    classes_.remove(T::kClassName);
  }
  // The registered class of that name; an unknown name gives EROUnregisteredServerException.
  std::unique_ptr<RemoteError> create(std::string_view className, const std::string& message) const;

 private:
  ExceptionRegistry();
  NameRegistry<Factory> classes_;
};

}  // namespace platform::rpc
