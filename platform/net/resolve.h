#pragma once
// IPv4 name resolution for the client and the SOCKS 4 handshake.
#include <netinet/in.h>

#include <optional>
#include <string>

namespace platform {

// The address of a dotted IPv4 literal, or nothing when the text is not one.
std::optional<in_addr> parseIPv4(const std::string& text);
// The first IPv4 address of host (a literal or a name); throws NetError Resolve.
in_addr resolveIPv4(const std::string& host);

}  // namespace platform
