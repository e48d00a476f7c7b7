#pragma once
// The server groups of the program: read from "Network.xml" at start-up, one
// network service per group made on first request, and the host of a group
// to use, racing the hosts when asked to probe.
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "runtime/contract/records.h"
#include "runtime/network/network_xml.h"
#include "runtime/network/tcp_service.h"

namespace rt {

class TPacketPool;
struct TSystemConfig;

// What the service needs from the host around it.
struct NetworkServiceEnvironment {
  // The host's data provider (IModuleService::SetData); empty stores nothing.
  std::function<void(const std::string& name, const TDataInfo& data)> setData;
  // The host configuration: its WayList gets the groups' lines, its DefaultWay
  // chooses the line the races and the probe follow (unless tcp.defaultWay is
  // set). May be null.
  TSystemConfig* config = nullptr;
  // Handed to every group's service; its connector also opens the probe's links.
  TcpServiceEnvironment tcp;
};

class TNetworkService {
 public:
  explicit TNetworkService(TPacketPool& pool, NetworkServiceEnvironment environment = {});
  ~TNetworkService();
  TNetworkService(const TNetworkService&) = delete;
  TNetworkService& operator=(const TNetworkService&) = delete;

  // Reads the groups; a missing or broken file raises platform::XmlError.
  // Every group with a host is stored in the data provider under its Kind.
  void LoadFromFile(const std::filesystem::path& fileName);
  // The group's service (Kind compared ignoring case), made on first request;
  // nullptr when no group has that Kind.
  TTCPService* GetTCPService(const std::string& kind);
  int GetServerCount() const;
  TServerItem* GetServerItem(int index) const;
  // The first host of the group; with probe and more than one host, the host
  // that wins a connect race of its own (nullptr when none connects).
  THostItem* GetHostItem(const std::string& kind, bool probe);
  // Empties both lists. Groups and services stay alive until this object
  // goes, as modules may still hold them.
  void Clear();

 private:
  TServerItem* findGroup(const std::string& kind) const;
  THostItem* probe(TServerItem& item);

  TPacketPool& pool_;
  NetworkServiceEnvironment env_;
  mutable std::mutex mutex_;
  std::vector<TTCPService*> services_;
  std::vector<TServerItem*> items_;
  // Owners, in creation order; services go before the groups they use.
  ServerItems ownedItems_;
  std::vector<std::unique_ptr<TTCPService>> ownedServices_;
};

}  // namespace rt
