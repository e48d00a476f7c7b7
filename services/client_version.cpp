/*
 * Hands out the version text as a view, without copying it.
 */
#include "services/client_version.h"

namespace services {

std::string_view clientVersion() { return CLIENT_VERSION_TEXT; }

}  // namespace services
