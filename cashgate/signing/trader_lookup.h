#pragma once
// Filling the wizard's fields from the trader's row of V_FIRMS on the fund
// server.
#include <string>
#include <utility>
#include <vector>

#include "platform/data/data_packet.h"

namespace cashgate {

// The query for the account (its quotes doubled).
std::string TraderSql(const std::string& account);

// What the fields become, control name and value (dictionary edits get
// codes), in order: from the first row, or emptied with nationality "CHN"
// when the server has none.
std::vector<std::pair<std::string, std::string>> TraderFieldValues(const platform::DataPacket& reply,
                                                                   const std::string& account);

}  // namespace cashgate
