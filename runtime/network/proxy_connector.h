#pragma once
// The program's connector for the race: a new proxy-aware client per host and
// attempt, which reads the proxy settings file again, so a change applies to
// the next attempt.
#include <filesystem>

#include "runtime/network/connect_race.h"

namespace rt {

Connector proxyConnector(std::filesystem::path proxyIni);

}  // namespace rt
