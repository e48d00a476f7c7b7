#pragma once
// The process-wide store of packets. Packets are made ten at a time and never
// freed while the program runs, so steady traffic allocates nothing new.
//
// A packet is handed out only when no reference to it is left. A packet that
// someone keeps and never releases stays theirs for good: the pool grows
// rather than take it over, since resetting it would zero it under its holder
// (a join buffer or a dispatch queue may rightly hold one for a long time).
#include <cstdint>
#include <mutex>
#include <vector>

#include "runtime/core/socket_packet.h"

namespace rt {

class TPacketPool {
 public:
  static constexpr int32_t GrowBy = 10;

  TPacketPool() = default;
  ~TPacketPool();
  TPacketPool(const TPacketPool&) = delete;
  TPacketPool& operator=(const TPacketPool&) = delete;

  // A free packet, or a new one, initialised to size and protocol 0, holding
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
