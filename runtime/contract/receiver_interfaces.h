#pragma once
// Interfaces of modules that registered protocols with a network service;
// called on the main thread with each dispatched packet.
#include <cstdint>

#include "runtime/contract/interface.h"

namespace rt {

class TSocketPacket;

struct ITCP_RecvNotify : IInterface {
  static constexpr Guid IID = guid("{022E95F5-A130-4E18-9B70-213727B1FF2B}");
  virtual void RecvPacket(TSocketPacket* packet) = 0;  // 3
};

struct ITCP_PacketCache : IInterface {
  static constexpr Guid IID = guid("{9D89B855-C3CB-4951-80DC-D25F9323F4CB}");
  // A plain receiver registered a protocol that this cache holds.
  virtual void ModuleRegistered(IInterface* module, uint16_t protocol) = 0;  // 3
  // Gets the packets of its protocols instead of the plain receivers.
  virtual void CachePacket(TSocketPacket* packet) = 0;  // 4
};

}  // namespace rt
