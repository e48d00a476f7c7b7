#pragma once
// The ware command the main window sends its modules (message 0xE514):
// "WareID=" and the ware code, then, when the embedding program sent prices,
// byte 1, "BuyPrice=" and the bid, byte 1, "SalePrice=" and the ask.
#include <optional>
#include <string>

namespace testbed {

struct TWareCommand {
  std::string wareId;
  std::optional<std::string> bid, ask;
};

TWareCommand ParseWareCommand(const std::string& text);

}  // namespace testbed
