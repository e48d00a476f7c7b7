#pragma once
// MD5 through OpenSSL's libcrypto.
#include <string>
#include <string_view>

namespace platform {

// The digest of the bytes as 32 upper-case hexadecimal digits, high nibble first.
std::string md5Hex(std::string_view bytes);

}  // namespace platform
