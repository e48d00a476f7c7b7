/*
 * XORs a buffer in place with a mask made from key and position; a second call with the same key
 * restores it.
 */
#include "cashgate/core/scramble.h"

#include <stdexcept>

namespace cashgate {

void scrambleData(std::string& data, std::string_view key) {
  if (key.empty()) throw std::invalid_argument("an empty session key cannot unscramble");
  for (std::size_t i = 0; i < data.size(); ++i) {
    // With key "AB", byte 2 gets 2 + 'B' (66) = 68.
    const auto mask = static_cast<unsigned char>(i % 7 + static_cast<unsigned char>(key[(i + 1) % key.size()]));
    data[i] = static_cast<char>(static_cast<unsigned char>(data[i]) ^ mask);
  }
}

}  // namespace cashgate
