#pragma once
// The program version sent to the middleware at login: four numbers joined by
// points, fixed when the program is built.
#include <string_view>

namespace services {

std::string_view clientVersion();

}  // namespace services
