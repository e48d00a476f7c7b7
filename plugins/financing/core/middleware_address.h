#pragma once
// The business middleware's address from the host item of its server group.
#include <string>

namespace rt {
struct THostItem;
}

namespace loanwell {

// The item's URL when it has one, else its Params text, else its IP and port
// with the channel's scheme and path ("http://IP:port/BIN"), so a call can use it.
std::string MiddlewareAddress(const rt::THostItem& item);

}  // namespace loanwell
