#include "md5.h"

// The direct digest routine: the EVP route loads and sets up the whole default
// provider (about 2 MB resident for the rest of the run) for one digest.
#define OPENSSL_API_COMPAT 0x10100000L
#include <openssl/md5.h>

namespace platform {

std::string md5Hex(std::string_view bytes) {
  unsigned char digest[MD5_DIGEST_LENGTH];
  MD5(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
  static const char hex[] = "0123456789ABCDEF";
  std::string text;
  for (unsigned char byte : digest) {
    text += hex[byte >> 4];
    text += hex[byte & 0x0F];
  }
  return text;
}

}  // namespace platform
