#pragma once
// The application-wide handler of errors raised in event handlers. Qt lets
// no exception pass through its event loop, so handlers that may raise hand
// their error here, and a window may install the handler it wants shown.
// Main thread only.
#include <exception>
#include <functional>

namespace platform {

using ApplicationExceptionHandler = std::function<void(const std::exception&)>;

// Installs the handler; answers the one it replaces (empty when none was).
ApplicationExceptionHandler SetApplicationExceptionHandler(ApplicationExceptionHandler handler);
// Hands the error to the handler in force; without one it goes to standard error.
void HandleApplicationException(const std::exception& error);

// Runs the work; an error it raises goes to the handler.
template <typename Work>
void RunGuarded(Work&& work) {
  try {
    work();
  } catch (const std::exception& error) {
    HandleApplicationException(error);
  }
}

}  // namespace platform
