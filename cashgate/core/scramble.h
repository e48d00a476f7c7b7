#pragma once
// The fund server's XOR scramble. One rule both ways: byte i is XORed with
// (i mod 7 + key[(i + 1) mod key length]) mod 256.
#include <string>
#include <string_view>

namespace cashgate {

// The key of every new connection and login.
inline constexpr std::string_view kInitialSessionKey = "60394172";

// Applies the scramble in place; throws std::invalid_argument for an empty key.
void scrambleData(std::string& data, std::string_view key);

}  // namespace cashgate
