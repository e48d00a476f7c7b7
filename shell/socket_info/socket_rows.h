#pragma once
// The rows of the connection-status window: one per configured server group
// of the five known kinds, in the order Trade, Market, Report, WareParam,
// Operation, with the group's state and counters as texts.
#include <array>
#include <string>
#include <vector>

namespace rt {
class TNetworkService;
}

namespace shell {

inline constexpr std::array<const char*, 11> kSocketColumns = {
    "STA", "Name", "ActiveCount", "FailedCount", "ActiveHost", "DateTime",
    "Send Byte", "Recv Byte", "LastSendTime", "LastRecvTime", "LastError"};
inline constexpr std::array<int, 11> kSocketColumnWidths = {40, 100, 30, 30, 120, 70, 100, 100, 85, 85, 220};

struct TSocketRow {
  bool connected = false;
  std::array<std::string, 11> cells;  // the STA cell stays empty: its picture tells the state
};

// Asking for a group's service makes it (without connecting) when it had none.
std::vector<TSocketRow> SocketRows(rt::TNetworkService& network);

}  // namespace shell
