#pragma once
// MD5 (RFC 1321), written out here so the platform base needs no crypto
// library: its only use is a short name, not security.
#include <string>
#include <string_view>

namespace platform {

// The digest of the bytes as 32 upper-case hexadecimal digits, high nibble first.
std::string md5Hex(std::string_view bytes);

}  // namespace platform
