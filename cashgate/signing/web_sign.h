#pragma once
// Banks that sign on their own web page: when the wizard sends the trader
// there instead of signing, and which addresses it may open.
#include <optional>
#include <string>

namespace cashgate {

// The bank's address when it signs on the web: it is not sent the signing
// request (IfSendToBank "1", NoSendRetState "0") and names a page.
std::optional<std::string> WebSignAddress(const std::string& ifSendToBank, const std::string& noSendRetState,
                                          const std::string& actUrl);

}  // namespace cashgate
