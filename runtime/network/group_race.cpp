/*
 * Turns a server group's record into the input of a connect race. Hosts are filtered by line and,
 * if asked, by IP, and each one left gets its address and port from its URL or its IP fields.
 */
#include "runtime/network/group_race.h"

#include "platform/core/gbk.h"
#include "runtime/network/network_xml.h"

namespace rt {
namespace {

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

void linkTarget(const std::string& url, const std::string& ip, int port, std::string& address, int& targetPort) {
  const std::string text = trimmed(url);
  if (text.empty()) {
    address = ip;
    targetPort = port;
    return;
  }
  // Cleared first because a URL without a slash returns below without setting an address.
  address.clear();
  // The port the host's record reads from the URL; a URL without one connects
  // to 8095, as Network.xml files written for the system expect.
  targetPort = GetPortFromURL(text).value_or(kUrlPortDefault);
  const auto slash = text.find('/');
  if (slash == std::string::npos) return;
  std::string hostPart = text.substr(std::min(slash + 2, text.size()));
  hostPart = hostPart.substr(0, hostPart.find('/'));
  address = hostPart.substr(0, hostPart.find(':'));
}

std::vector<RaceHost> raceHostsOf(const TServerItem& item, const std::string& defaultWay, bool requireIp) {
  const std::string way = trimmed(defaultWay);
  std::vector<RaceHost> hosts;
  for (std::size_t index = 0; index < item.Hosts.size(); ++index) {
    const THostItem& host = item.Hosts[index];
    if (!way.empty() && !platform::sameTextAscii(trimmed(host.WAY), way)) continue;
    if (requireIp && host.IP.empty()) continue;
    RaceHost race;
    // The position in item.Hosts, not in the race: if host 1 of three is filtered out, race orders
    // 0 and 1 carry indexes 0 and 2.
    race.hostIndex = static_cast<int>(index);
    race.connectTimeOutMs = static_cast<uint32_t>(host.ConnectTimeOut);
    linkTarget(host.URL, host.IP, host.Port, race.address, race.port);
    hosts.push_back(std::move(race));
  }
  return hosts;
}

RaceOptions raceOptionsOf(const TServerItem& item) {
  RaceOptions options;
  options.connectTimeOutMs = static_cast<uint32_t>(item.ConnectTimeOut);
  options.randomMode = item.RandomMode;
  options.randomTimeOutMs = static_cast<uint32_t>(item.RandomTimeOut);
  options.hostCount = item.HostCount;
  return options;
}

}  // namespace rt
