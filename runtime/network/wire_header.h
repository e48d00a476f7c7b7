#pragma once
// The packet header on the wire: the 32-byte header with Length big-endian.
// A send writes all 32 bytes; a receive reads the group's HeaderSize bytes and
// the rest keep the values of a fresh packet.
#include <cstdint>
#include <string>

namespace rt {

class TSocketPacket;

inline constexpr int kWireHeaderSize = 32;
inline constexpr int32_t kMaxWireBody = 0xFFFF;

struct WireHeader {
  // A fresh packet's header: RetCode "00000", More 'N', byte 11 '0'.
  WireHeader();
  uint8_t bytes[kWireHeaderSize];

  int32_t bodyLength() const { return bytes[0] << 8 | bytes[1]; }
  // Copies the first headerSize bytes into the packet, Length in host order.
  void copyInto(TSocketPacket& packet, int headerSize) const;
};

// Header and body as they go on the wire; the packet itself is not changed,
// so it can be sent again. A body the 16-bit Length cannot hold is refused.
std::string wirePacket(TSocketPacket& packet);

// The five characters of the return code.
std::string retCodeOf(TSocketPacket& packet);

}  // namespace rt
