/*
 * Turns the live state of the known server groups into rows of text. SocketRows asks the network
 * service for each kind in turn, skips a kind without a service, and reads connection flag,
 * counters, host and last error afresh on every call, keeping nothing in between.
 */
#include "shell/socket_info/socket_rows.h"

#include "platform/core/format.h"
#include "platform/core/format_date_time.h"
#include "platform/core/trim.h"
#include "runtime/contract/records.h"
#include "runtime/network/network_service.h"
#include "shell/socket_info/format_size.h"

namespace shell {

namespace {

constexpr const char* kGroupKinds[] = {"Trade", "Market", "Report", "WareParam", "Operation"};

std::string activeHostText(const rt::TServerItem& item) {
  const int32_t active = item.ActiveHost;
  // An index outside Hosts, such as -1, leaves no host to show, so the cell stays empty.
  if (active < 0 || active >= static_cast<int32_t>(item.Hosts.size())) return {};
  const rt::THostItem& host = item.Hosts[static_cast<size_t>(active)];
  // An IP of blanks only counts as missing, but a present one is returned untrimmed.
  return platform::Trim(host.IP).empty() ? host.URL : host.IP;
}

// Byte counters are shown as unsigned 32-bit values, so one past 2 GB does not turn negative.
std::string trafficText(int32_t count, int32_t bytes) {
  return platform::Format("%d/%s", count, FormatSize(static_cast<uint32_t>(bytes)));
}

}  // namespace

std::vector<TSocketRow> SocketRows(rt::TNetworkService& network) {
  std::vector<TSocketRow> rows;
  for (const char* kind : kGroupKinds) {
    rt::TTCPService* service = network.GetTCPService(kind);
    if (!service) continue;
    const rt::TServerItem& item = *service->GetServerItem();
    TSocketRow row;
    row.connected = service->GetConnected();
    // The order must follow kSocketColumns, as the window pairs texts and captions by index alone;
    // a text left out would shift the later ones without a compile error.
    row.cells = {"",
                 item.Name,
                 std::to_string(item.ActiveCount.load()),
                 std::to_string(item.FailedCount.load()),
                 activeHostText(item),
                 platform::FormatDateTime("hh:nn:ss", service->GetServerTime()),
                 trafficText(item.SendCount, item.SendBytes),
                 trafficText(item.RecvCount, item.RecvBytes),
                 std::to_string(item.LastSendTime.load()),
                 std::to_string(item.LastRecvTime.load()),
                 service->GetLastError()};
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace shell
