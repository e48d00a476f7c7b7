#include "runtime/network/packet_handler.h"

#include <chrono>
#include <cstring>

#include <unistd.h>

#include "platform/core/debug_output.h"
#include "platform/loop/main_loop.h"
#include "runtime/contract/receiver_interfaces.h"
#include "runtime/contract/records.h"
#include "runtime/core/socket_packet.h"
#include "runtime/network/hex_text.h"

namespace rt {
namespace {

// How long the main thread hands packets on before it turns to its own
// events (paint, input, timers) again.
constexpr auto kSlice = std::chrono::milliseconds(5);

// Gives back the reference and the pin a queued packet held.
void giveBack(TSocketPacket* packet) {
  packet->Unpin();
  packet->Release();
}

}  // namespace

PacketHandler::PacketHandler(uint8_t family, TServerItem& item, Log logError)
    : family_(family), item_(item), logError_(std::move(logError)) {}

PacketHandler::~PacketHandler() {
  std::unique_lock lock(queueMx_);
  stopping_ = true;
  queued_.notify_all();
  if (started_) {
    // The thread may wait for the main thread: keep the loop turning when we are it.
    auto& loop = platform::mainLoop();
    while (!finished_) {
      lock.unlock();
      if (loop.isMainThread()) loop.processPending();
      lock.lock();
      finishedCv_.wait_for(lock, std::chrono::milliseconds(2), [&] { return finished_; });
    }
    lock.unlock();
    thread_.join();
    lock.lock();
  }
  for (TSocketPacket* packet : queue_) giveBack(packet);
  queue_.clear();
}

void PacketHandler::RegisterModule(IInterface* module, const uint16_t* protocols, int32_t count) {
  auto* cache = Supports<ITCP_PacketCache>(module);
  auto* receiver = Supports<ITCP_RecvNotify>(module);
  if (!cache && !receiver) return;
  std::lock_guard lock(itemsMx_);
  auto grown = std::make_shared<Items>(*items_);
  for (int32_t i = 0; i < count; ++i)
    grown->push_back(std::make_shared<NotifyItem>(NotifyItem{module, protocols[i], receiver, cache}));
  items_ = grown;
  if (cache) return;
  for (const auto& item : *grown) {
    if (!item->packetCache || item->removed) continue;
    for (int32_t i = 0; i < count; ++i) {
      if (item->protocol != protocols[i]) continue;
      try {
        item->packetCache->ModuleRegistered(module, protocols[i]);
      } catch (...) {
        // Reported at info level only, which the log writer does not keep.
      }
    }
  }
}

void PacketHandler::UnregisterModule(IInterface* module) {
  IInterface* object = CanonicalObject(module);
  std::lock_guard lock(itemsMx_);
  // A delivery in progress walks the list it started with and skips removed items.
  auto kept = std::make_shared<Items>();
  for (const auto& item : *items_) {
    if (CanonicalObject(item->module) == object) item->removed = true;
    else kept->push_back(item);
  }
  items_ = kept;
}

void PacketHandler::AddPacket(TSocketPacket* packet) {
  // Pinned while queued: a main thread busy for 30 seconds must not let the
  // pool take queued packets over.
  packet->AddRef();
  packet->Pin();
  std::lock_guard lock(queueMx_);
  if (stopping_) {
    giveBack(packet);
    return;
  }
  if (!started_) {
    started_ = true;
    thread_ = std::thread(&PacketHandler::Execute, this);
  }
  queue_.push_back(packet);
  // The thread sleeps only on an empty queue.
  if (queue_.size() == 1) queued_.notify_one();
}

void PacketHandler::Execute() {
  platform::debugOutput("SYS TPacketHandler ThreadID " + std::to_string(::gettid()));
  auto& loop = platform::mainLoop();
  std::unique_lock lock(queueMx_);
  for (;;) {
    queued_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
    if (stopping_) break;
    // Everything queued by now goes in calls of one slice each; what arrives
    // meanwhile waits for the next wake-up.
    batch_.swap(queue_);
    lock.unlock();
    countReceived();
    delivered_ = 0;
    bool ran = true;
    while (ran && !stopping_ && delivered_ < batch_.size()) ran = loop.invokeAndWait([this] { deliverSlice(); });
    // Packets not handed on (the loop or the handler is ending) go back undelivered.
    for (std::size_t i = delivered_; i < batch_.size(); ++i) giveBack(batch_[i]);
    batch_.clear();
    lock.lock();
  }
  finished_ = true;
  finishedCv_.notify_all();
}

void PacketHandler::countReceived() const {
  for (TSocketPacket* packet : batch_) {
    ++item_.RecvCount;
    uint16_t length;
    std::memcpy(&length, packet->GetHeader(), sizeof length);
    item_.RecvBytes += length;
  }
}

void PacketHandler::deliverSlice() {
  // At least one packet a call, so a receiver slower than a slice still gets the next.
  const auto end = std::chrono::steady_clock::now() + kSlice;
  do {
    TSocketPacket* packet = batch_[delivered_++];
    try {
      DoNotify(packet);
    } catch (const std::exception& error) {
      // The packet was given back; the rest of the batch is still delivered.
      if (logError_) logError_("在处理协议族[<BLUE>" + hexText(family_) + "</C>]时出错:<RED>" + error.what() + "</C>");
    }
  } while (delivered_ < batch_.size() && std::chrono::steady_clock::now() < end);
}

void PacketHandler::DoNotify(TSocketPacket* packet) {
  struct GiveBack {
    TSocketPacket* packet;
    ~GiveBack() { rt::giveBack(packet); }
  } givenBack{packet};
  if (stopping_) return;
  const uint16_t protocol = packet->GetProtocol();
  std::lock_guard lock(itemsMx_);
  const std::shared_ptr<const Items> snapshot = items_;
  auto matches = [&](const NotifyItem& item) { return item.protocol == protocol && !item.removed; };
  bool cached = false;
  if (!packet->Local) {
    for (const auto& item : *snapshot)
      if (item->packetCache && matches(*item)) {
        deliver(packet, *item);
        cached = true;
      }
  }
  if (cached) return;
  for (const auto& item : *snapshot)
    if (!item->packetCache && matches(*item)) deliver(packet, *item);
}

void PacketHandler::deliver(TSocketPacket* packet, const NotifyItem& item) {
  try {
    packet->Seek(0, SeekOrigin::Beginning);  // every receiver reads from the body start
    if (item.packetCache) {
      item.packetCache->CachePacket(packet);
    } else {
      item.recvNotify->RecvPacket(packet);
    }
  } catch (const std::exception& error) {
    logReceiverError(item, error.what());
  } catch (...) {
    // A module may throw anything; it must not end the program from here.
    logReceiverError(item, "未知异常");
  }
}

void PacketHandler::logReceiverError(const NotifyItem& item, const std::string& reason) {
  if (logError_)
    logError_(std::string(item.packetCache ? "回调缓存模块处理[" : "回调普通模块处理[") + hexText(item.protocol) +
              "]时出错:" + reason);
}

}  // namespace rt
