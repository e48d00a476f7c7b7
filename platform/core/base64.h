#pragma once
// Base64 (RFC 4648: the standard alphabet with "=" padding).
#include <optional>
#include <string>
#include <string_view>

namespace platform {

std::string base64Encode(std::string_view bytes);
// Blanks and line breaks anywhere are ignored, as texts wrapped in a file
// carry them. Nothing when the rest is not Base64.
std::optional<std::string> base64Decode(std::string_view text);

}  // namespace platform
