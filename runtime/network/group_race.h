#pragma once
// The connect race of a server group: which hosts race, and the group's settings.
#include <string>
#include <vector>

#include "runtime/contract/records.h"
#include "runtime/network/connect_race.h"

namespace rt {

// Where a link connects: the host and port of the URL when it is not blank
// (8095 when the URL names no port or its port is not a number), else the IP
// and Port.
void linkTarget(const std::string& url, const std::string& ip, int port, std::string& address, int& targetPort);

// The group's hosts on the chosen line (all when defaultWay is blank; WAY
// compared trimmed and ignoring case), in host order. With requireIp, hosts
// without an IP stay out (the service's race); the probe races them too.
std::vector<RaceHost> raceHostsOf(const TServerItem& item, const std::string& defaultWay, bool requireIp);

RaceOptions raceOptionsOf(const TServerItem& item);

}  // namespace rt
