/*
 * Keeps the loaded server groups and hands out one service per group, made when first asked for.
 * Loading stores groups in the data provider and appends them to the lists, which one mutex
 * guards. Lookups by Kind go through findGroup. A probe runs its own race outside that mutex and
 * returns the winning host's record.
 */
#include "runtime/network/network_service.h"

#include "platform/core/gbk.h"
#include "platform/core/string_list.h"
#include "platform/loop/main_loop.h"
#include "runtime/contract/system_config.h"
#include "runtime/network/connect_race.h"
#include "runtime/network/group_race.h"
#include "runtime/network/proxy_connector.h"

namespace rt {

TNetworkService::TNetworkService(TPacketPool& pool, NetworkServiceEnvironment environment)
    : pool_(pool), env_(std::move(environment)) {
  // The services' races and the probe follow the one chosen line of the configuration.
  if (!env_.tcp.defaultWay && env_.config) env_.tcp.defaultWay = [config = env_.config] { return config->DefaultWay; };
}

TNetworkService::~TNetworkService() = default;

void TNetworkService::LoadFromFile(const std::filesystem::path& fileName) {
  platform::StringList unusedWays;
  platform::StringList& ways = env_.config && env_.config->WayList ? *env_.config->WayList : unusedWays;
  // Parsed before the lock is taken: a file that throws leaves the lists as they were, and readers
  // do not wait for the parsing.
  ServerItems loaded = LoadServerItems(fileName, ways);
  std::lock_guard lock(mutex_);
  for (auto& item : loaded) {
    if (!item->Hosts.empty() && env_.setData) {
      TDataInfo info;
      ServerItemToDataInfo(info, item.get());
      // Runs with mutex_ held, so the callback must not call back into this object's locking
      // methods.
      env_.setData(item->Kind, info);
    }
    // The raw pointer is taken before the move below, which leaves item null.
    items_.push_back(item.get());
    ownedItems_.push_back(std::move(item));
  }
}

// The caller holds mutex_. If two groups share a Kind, the one loaded first is found.
TServerItem* TNetworkService::findGroup(const std::string& kind) const {
  for (TServerItem* item : items_) {
    if (platform::sameTextAscii(item->Kind, kind)) return item;
  }
  return nullptr;
}

TTCPService* TNetworkService::GetTCPService(const std::string& kind) {
  // Held through lookup and creation, so two threads asking at once get the same service.
  std::lock_guard lock(mutex_);
  for (TTCPService* service : services_) {
    if (platform::sameTextAscii(service->GetServerItem()->Kind, kind)) return service;
  }
  TServerItem* item = findGroup(kind);
  if (item == nullptr) return nullptr;
  auto service = std::make_unique<TTCPService>(this, pool_, *item, env_.tcp);
  services_.push_back(service.get());
  ownedServices_.push_back(std::move(service));
  return services_.back();
}

int TNetworkService::GetServerCount() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(items_.size());
}

TServerItem* TNetworkService::GetServerItem(int index) const {
  std::lock_guard lock(mutex_);
  return index >= 0 && index < static_cast<int>(items_.size()) ? items_[index] : nullptr;
}

THostItem* TNetworkService::GetHostItem(const std::string& kind, bool probe) {
  TServerItem* item;
  {
    // Locked for the lookup alone: a probe can last seconds and may process main loop events that
    // use this object. The item stays valid unlocked because ownedItems_ keeps it even after
    // Clear.
    std::lock_guard lock(mutex_);
    item = findGroup(kind);
  }
  if (item == nullptr || item->Hosts.empty()) return nullptr;
  if (item->Hosts.size() == 1 || !probe) return &item->Hosts.front();
  return this->probe(*item);
}

// A race of its own: the group's counters belong to its service, whose race
// may be running at this very moment.
THostItem* TNetworkService::probe(TServerItem& item) {
  const std::string way = env_.tcp.defaultWay ? env_.tcp.defaultWay() : std::string();
  Connector connector = env_.tcp.connector ? env_.tcp.connector : proxyConnector(env_.tcp.proxyIni);
  ConnectRace race(raceHostsOf(item, way, false), raceOptionsOf(item), std::move(connector));
  RaceHooks hooks;
  hooks.abort = [] { return platform::mainLoop().terminating(); };
  hooks.betweenPolls = [] {
    if (platform::mainLoop().isMainThread()) platform::mainLoop().processPending();
  };
  RaceResult result = race.run(hooks);
  if (!result.connection) return nullptr;
  result.connection->shutdown();  // the probe only tells which host won
  // hostIndex, not order, since the race may have left out hosts of other lines.
  return &item.Hosts[result.hostIndex];
}

void TNetworkService::Clear() {
  std::lock_guard lock(mutex_);
  items_.clear();
  services_.clear();
}

}  // namespace rt
