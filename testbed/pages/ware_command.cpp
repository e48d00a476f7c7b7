#include "testbed/pages/ware_command.h"

#include <sstream>

namespace testbed {

TWareCommand ParseWareCommand(const std::string& text) {
  TWareCommand command;
  std::istringstream fields(text);
  for (std::string field; std::getline(fields, field, '\x01');) {
    const auto equals = field.find('=');
    if (equals == std::string::npos) continue;
    const std::string name = field.substr(0, equals), value = field.substr(equals + 1);
    if (name == "WareID") command.wareId = value;
    else if (name == "BuyPrice") command.bid = value;
    else if (name == "SalePrice") command.ask = value;
  }
  return command;
}

}  // namespace testbed
