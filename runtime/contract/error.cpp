#include "runtime/contract/error.h"

namespace rt {

Error::Error(const std::string& message) : std::runtime_error(message) {}

// Defined here so the type information is emitted once, in the shared library.
Error::~Error() = default;

}  // namespace rt
