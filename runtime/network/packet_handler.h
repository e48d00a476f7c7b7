#pragma once
// The dispatch thread of one protocol family: queues the group's packets of
// that family in arrival order and hands each, on the main thread, to the
// cache modules of its protocol or else to the plain receivers. The packets
// queued by a wake-up go to the main thread in slices of a few milliseconds,
// so between two slices it handles its own events however slow the receivers.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace rt {

struct IInterface;
struct ITCP_PacketCache;
struct ITCP_RecvNotify;
struct TServerItem;
class TSocketPacket;

class PacketHandler {
 public:
  using Log = std::function<void(const std::string& text)>;

  // The thread starts with the first packet.
  PacketHandler(uint8_t family, TServerItem& item, Log logError);
  // Ends the thread; packets still queued are given back undelivered.
  ~PacketHandler();
  PacketHandler(const PacketHandler&) = delete;
  PacketHandler& operator=(const PacketHandler&) = delete;

  uint8_t family() const { return family_; }

  // One registration per protocol for a module with a receiver or cache
  // interface; a plain receiver is announced to the caches of its protocols.
  void RegisterModule(IInterface* module, const uint16_t* protocols, int32_t count);
  // Safe while packets are delivered, also from inside a receiver.
  void UnregisterModule(IInterface* module);
  // Queues the packet with a reference of its own.
  void AddPacket(TSocketPacket* packet);

 private:
  struct NotifyItem {
    IInterface* module;
    uint16_t protocol;
    ITCP_RecvNotify* recvNotify;
    ITCP_PacketCache* packetCache;
    bool removed = false;  // guarded by itemsMx_
  };

  using Items = std::vector<std::shared_ptr<NotifyItem>>;

  void Execute();
  void countReceived() const;
  void deliverSlice();  // main thread
  void DoNotify(TSocketPacket* packet);
  void deliver(TSocketPacket* packet, const NotifyItem& item);
  void logReceiverError(const NotifyItem& item, const std::string& reason);

  const uint8_t family_;
  TServerItem& item_;
  Log logError_;

  std::recursive_mutex itemsMx_;  // re-entrant: a receiver may register more protocols
  // Replaced, never changed in place: a delivery keeps the list it started
  // with without copying it.
  std::shared_ptr<const Items> items_ = std::make_shared<Items>();

  std::mutex queueMx_;
  std::condition_variable queued_;
  // The queue and the batch being delivered swap their storage, so queuing
  // allocates nothing once both have grown to the usual burst.
  std::vector<TSocketPacket*> queue_;
  std::vector<TSocketPacket*> batch_;  // the dispatch thread's, lent to the main thread while it delivers
  std::size_t delivered_ = 0;          // packets of batch_ handed on and given back
  std::atomic<bool> stopping_{false};  // set under queueMx_
  bool started_ = false;
  bool finished_ = false;
  std::condition_variable finishedCv_;
  std::thread thread_;
};

}  // namespace rt
