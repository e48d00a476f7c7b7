#include "base64.h"

#include <openssl/evp.h>

namespace platform {

std::string base64Encode(std::string_view bytes) {
  std::string text(4 * ((bytes.size() + 2) / 3), '\0');
  const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                     reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  text.resize(static_cast<std::size_t>(length));
  return text;
}

std::optional<std::string> base64Decode(std::string_view text) {
  std::string compact;
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') compact += c;
  if (compact.empty()) return std::string();
  if (compact.size() % 4 != 0) return std::nullopt;
  // Padding may only end the text, and at most two characters of it.
  const std::size_t padding = compact.size() - compact.find_last_not_of('=') - 1;
  const std::size_t firstPad = compact.find('=');
  if (padding > 2 || (firstPad != std::string::npos && firstPad != compact.size() - padding)) return std::nullopt;
  std::string bytes(compact.size() / 4 * 3, '\0');
  const int length = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                     reinterpret_cast<const unsigned char*>(compact.data()), static_cast<int>(compact.size()));
  if (length < 0) return std::nullopt;
  // The block decoder counts padding as zero bytes.
  bytes.resize(static_cast<std::size_t>(length) - padding);
  return bytes;
}

}  // namespace platform
