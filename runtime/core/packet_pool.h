#pragma once
// The process-wide store of packets. Packets are made ten at a time and never
// freed while the program runs, so steady traffic allocates nothing new.
//
// A packet is handed out when no reference to it is left, or when it was
// abandoned: held but untouched for more than 30 seconds. A packet the network
// service pinned is never taken over: a join buffer or a dispatch queue may
// rightly keep one that long, and resetting it would zero it under its holder.
#include <cstdint>
#include <mutex>
#include <vector>

#include "runtime/core/socket_packet.h"

namespace rt {

class TPacketPool {
 public:
  static constexpr int32_t GrowBy = 10;
  static constexpr uint32_t AbandonedAfterMs = 30000;

  TPacketPool() = default;
  ~TPacketPool();
  TPacketPool(const TPacketPool&) = delete;
  TPacketPool& operator=(const TPacketPool&) = delete;

  // A free packet, an abandoned one (its references stay as they were), or a
  // new one, initialised to size and protocol 0; a free or new packet holds
  // one reference for the caller.
  TSocketPacket* GetPacket(int32_t size);
  // Frees the packets no one holds and forgets the rest (their holders keep them).
  void Clear();
  // Packets in the pool, held or free.
  std::size_t Count() const;

 private:
  mutable std::mutex mutex_;
  std::vector<TSocketPacket*> packets_;
};

// The one pool of the process.
TPacketPool& PacketPool();

}  // namespace rt
