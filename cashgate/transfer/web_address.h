#pragma once
// Only web addresses from the fund server are opened in a browser: an
// address of another kind (a file, a program) is refused.
#include <string>

namespace cashgate {

// An absolute http or https address with a host.
bool IsWebAddress(const std::string& url);

}  // namespace cashgate
