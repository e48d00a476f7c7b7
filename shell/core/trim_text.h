#pragma once
#include <string>
#include <string_view>

namespace shell {

// The text without blanks and control characters at either end.
std::string Trim(std::string_view text);

}  // namespace shell
