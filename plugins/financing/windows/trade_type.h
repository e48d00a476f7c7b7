#pragma once
// The host's active trade type (the data value "ActiveTradeTypeID") and the
// codes the middleware knows it by.
#include <string>

namespace loanwell {

// The host's value; empty without a host.
std::string ActiveTradeType();
// For the list of receipts (71001): "YQ" 1, "JQ" 2, "GP" 3, "JJ" 4, "HG" 5,
// letter case ignored; any other value as it is.
std::string ListTradeTypeCode(const std::string& tradeType);
// For a receipt application: "JQ" A, "GP" B, "JJ" C, letter case ignored;
// any other value as it is.
std::string ApplyTradeTypeCode(const std::string& tradeType);

}  // namespace loanwell
