/*
 * Keeps one handler for the whole process, which callers swap and which receives errors, with
 * standard error as the fallback.
 */
#include "platform/gui/application_exceptions.h"

#include <iostream>

namespace platform {
namespace {

ApplicationExceptionHandler& installed() {
  static ApplicationExceptionHandler handler;
  return handler;
}

}  // namespace

ApplicationExceptionHandler SetApplicationExceptionHandler(ApplicationExceptionHandler handler) {
  // The moved-from function is left in an unspecified state, so the assignment must follow at
  // once.
  ApplicationExceptionHandler previous = std::move(installed());
  installed() = std::move(handler);
  return previous;
}

void HandleApplicationException(const std::exception& error) {
  // A copy: the handler may install another while it runs.
  const ApplicationExceptionHandler handler = installed();
  if (handler) {
    handler(error);
  } else {
    std::cerr << "Unhandled error: " << error.what() << '\n';
  }
}

}  // namespace platform
