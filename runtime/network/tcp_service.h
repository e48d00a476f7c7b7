#pragma once
// The network service of one server group: a thread that races the group's
// hosts, keeps at most one connection, sends the login packets, reconnects,
// reads and joins packets, and hands them to the registered modules on the
// main thread through one dispatch thread per protocol family.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/event.h"
#include "runtime/contract/records.h"
#include "runtime/contract/tcp_service.h"
#include "runtime/network/connect_race.h"

namespace rt {

class TNetworkService;
class TPacketPool;
class PacketHandler;
class ReceiveBuffers;
class ReplyWait;

// What the service needs from the program around it. Every member may be left
// empty: nothing is posted, shown or logged and all hosts race.
struct TcpServiceEnvironment {
  // Message 0x500 to the main window (wParam the group's ID, lParam 0, 1 or 2).
  std::function<void(uint32_t message, intptr_t wParam, intptr_t lParam)> postToMainWindow;
  // An error text for the status bar, through the host.
  std::function<void(const std::string& text)> showStatusError;
  // The chosen line (the configuration's DefaultWay); empty: all hosts race.
  std::function<std::string()> defaultWay;
  // An error-level line for the log writer.
  std::function<void(const std::string& text)> logError;
  // Opens a connection on a link thread; empty: a proxy-aware client that reads proxyIni.
  Connector connector;
  std::filesystem::path proxyIni = "Proxy.ini";
};

class TTCPService final : public ITCPService {
 public:
  // The thread starts at once and waits for a connect request; the keep-alive
  // timer runs on the main loop whichever thread creates the service.
  TTCPService(TNetworkService* owner, TPacketPool& pool, TServerItem& item, TcpServiceEnvironment environment = {});
  // Ends the thread, the dispatch threads and the connection.
  ~TTCPService();
  TTCPService(const TTCPService&) = delete;
  TTCPService& operator=(const TTCPService&) = delete;

  TNetworkService* Owner() const { return owner_; }

  int32_t QueryInterface(const Guid& iid, void** out) override;
  int32_t AddRef() override { return -1; }
  int32_t Release() override { return -1; }

  void RegisterProtocols(IInterface* module, const uint16_t* protocols, int32_t count) override;
  void RegisterProtocol(IInterface* module, uint16_t protocol) override;
  void UnregisterModule(IInterface* module) override;
  bool AddServiceModule(IInterface* module) override;
  void RemoveServiceModule(IInterface* module) override;
  bool Connect(bool wait) override;
  bool GetConnected() override;
  void Disconnect() override;
  TSocketPacket* GetPacket(int32_t size) override;
  void PostLocalPacket(TSocketPacket* packet) override;
  bool SendAndWait(TSocketPacket* request, TSocketPacket* reply) override;
  void CancelWait() override;
  bool SendPacket(TSocketPacket* packet) override;
  void NotifyState(uint8_t state, const std::string& text) override;
  std::string GetLastError() override;
  double GetServerTime() override;
  void SetServerTime(double value) override;
  bool GetAutoReconnect() override;
  void SetAutoReconnect(bool value) override;
  int32_t GetRecordSize(int32_t protocol) override;
  TServerItem* GetServerItem() override { return &item_; }

 private:
  void Execute();
  bool waitBeforeRace();
  void DoConnect();
  bool countFailedReconnect();
  void SendLoginPackets();
  enum class SendResult { Sent, Refused, Busy, WriteFailed };
  // InTurn waits for the send lock; Idle gives up (Busy) when another send holds it.
  enum class SendWhen { InTurn, Idle };
  // Filters and writes one packet under the send lock; writeTimeOutMs bounds
  // the write (negative: none).
  SendResult send(TSocketPacket* packet, int writeTimeOutMs, SendWhen when);
  void receiveOne(const std::shared_ptr<Connection>& connection);
  void connectionLost(const std::shared_ptr<Connection>& connection);
  void DoDisconnected();
  void DispatchPacket(TSocketPacket* packet);
  void keepAlive();
  void startKeepAliveTimer();
  void stopKeepAliveTimer();
  void ensureHeaderSize();
  std::shared_ptr<Connection> connection();
  void setLastError(const std::string& text);
  void post0x500(intptr_t activity);
  void logError(const std::string& text);
  using ModuleList = std::vector<IInterface*>;
  std::shared_ptr<const ModuleList> serviceModules();
  template <class I, class F>
  void forEachServiceModule(F&& call);
  // Each module of the kind builds into a packet of its own under the
  // service-module lock, then the packets are sent in module order after the
  // lock is let go, so a slow write never holds the modules. A module that
  // throws stops the building; what was built before it is still sent.
  template <class I, class F>
  SendResult buildThenSend(F&& build, int writeTimeOutMs, SendWhen when);

  TNetworkService* const owner_;
  TPacketPool& pool_;
  TServerItem& item_;
  TcpServiceEnvironment env_;

  std::recursive_mutex modulesMx_;  // held while service modules are called, send filters aside
  std::mutex modulesListMx_;        // the list only, never held during a call
  // Replaced, never changed in place, so each packet's filters walk it without a copy.
  std::shared_ptr<const ModuleList> serviceModules_ = std::make_shared<ModuleList>();

  std::mutex connMx_;
  std::shared_ptr<Connection> conn_;  // shared: readers, writers and Disconnect may overlap a new race
  // Send filters and the write: packets reach the wire in the order the
  // filters saw them. Not the service-module lock, so a write to a peer that
  // stopped reading never holds the receive filters.
  std::recursive_mutex sendMx_;
  std::atomic<bool> localClose_{false};

  platform::Event connectRequest_{platform::Event::Reset::Auto};
  platform::Event connected_{platform::Event::Reset::Auto};
  std::recursive_mutex waitersMx_;  // held through a SendAndWait; re-entrant for a state sink that waits too
  std::unique_ptr<ReplyWait> wait_;

  std::recursive_mutex handlersMx_;
  std::vector<std::unique_ptr<PacketHandler>> handlers_;
  std::unique_ptr<ReceiveBuffers> buffers_;  // service thread only

  // Races are numbered; a waiting Connect ends when one begun after its
  // request was won, or ended without a host and no reconnect follows.
  std::atomic<uint32_t> racesStarted_{0};
  std::atomic<uint32_t> lastWonRace_{0};
  std::atomic<uint32_t> lastFailedRace_{0};
  std::atomic<bool> autoReconnect_{false};
  std::atomic<bool> firstConnect_{true};
  std::atomic<int> headerSize_{0};
  // No keep-alive goes out on a connection before its login round: a server
  // may drop a connection whose first packet is no login. The first interval
  // counts from the end of that round.
  std::atomic<bool> loginRoundOver_{false};
  std::atomic<uint32_t> loginRoundEnd_{0};
  int tryCount_ = 0;  // service thread only
  std::mutex stateMx_;
  std::string lastError_;
  double serverTimeBase_ = 0;
  uint32_t serverTimeTick_ = 0;

  std::shared_ptr<struct KeepAliveTimer> timer_;
  std::atomic<bool> terminated_{false};
  std::thread thread_;
};

}  // namespace rt
