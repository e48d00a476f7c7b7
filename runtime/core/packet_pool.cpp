#include "runtime/core/packet_pool.h"

#include "platform/core/clock.h"

namespace rt {

TPacketPool::~TPacketPool() { Clear(); }

TSocketPacket* TPacketPool::GetPacket(int32_t size) {
  std::lock_guard lock(mutex_);
  for (TSocketPacket* packet : packets_) {
    // The clock is read after the packet's touch: read once before the walk, a
    // packet touched meanwhile would seem to come from the future and look abandoned.
    // It is read only for a packet that is held and not pinned: in a burst most
    // packets wait pinned in a queue, and a clock read for each made the walk
    // the costliest step of receiving.
    const bool acquired = packet->TryAcquire();
    const bool abandoned =
        !acquired && !packet->Pinned() && platform::ticksSince(packet->LastTouch()) > AbandonedAfterMs;
    if (acquired || abandoned) {
      try {
        packet->Init(size, 0);
      } catch (...) {
        // Refused size: give back only the reference taken here.
        if (acquired) packet->Release();
        throw;
      }
      return packet;
    }
  }
  packets_.reserve(packets_.size() + GrowBy);
  for (int32_t i = 0; i < GrowBy; ++i) packets_.push_back(new TSocketPacket(size, 0));
  TSocketPacket* taken = packets_.back();
  taken->AddRef();
  return taken;
}

void TPacketPool::Clear() {
  std::lock_guard lock(mutex_);
  for (TSocketPacket* packet : packets_)
    if (packet->TryAcquire()) delete packet;
  packets_.clear();
}

std::size_t TPacketPool::Count() const {
  std::lock_guard lock(mutex_);
  return packets_.size();
}

TPacketPool& PacketPool() {
  // Never destroyed: packets may still be in use while the process ends.
  static auto* pool = new TPacketPool;
  return *pool;
}

}  // namespace rt
