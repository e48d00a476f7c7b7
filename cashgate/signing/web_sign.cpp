/*
 * Yields the trimmed web address only when both flags match as exact text, so a padded "1 " gives
 * nullopt.
 */
#include "cashgate/signing/web_sign.h"

#include "platform/core/trim.h"

namespace cashgate {

std::optional<std::string> WebSignAddress(const std::string& ifSendToBank, const std::string& noSendRetState,
                                          const std::string& actUrl) {
  const std::string address = platform::Trim(actUrl);
  if (ifSendToBank != "1" || noSendRetState != "0" || address.empty()) return std::nullopt;
  return address;
}

}  // namespace cashgate
