#pragma once
// The host trims names and parameters with the runtime's one Trim.
#include "platform/core/trim.h"

namespace shell {

using platform::Trim;

}  // namespace shell
