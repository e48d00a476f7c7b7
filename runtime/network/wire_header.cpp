/*
 * Converts between the wire form of a header, whose first two bytes hold the body length high byte
 * first, and the packet's form, which holds it in host order.
 */
#include "runtime/network/wire_header.h"

#include <cstring>

#include "runtime/contract/error.h"
#include "runtime/core/socket_packet.h"

namespace rt {

WireHeader::WireHeader() {
  std::memset(bytes, 0, sizeof bytes);
  std::memcpy(bytes + 4, "00000N", 6);
  bytes[11] = '0';
}

void WireHeader::copyInto(TSocketPacket& packet, int headerSize) const {
  uint8_t* header = packet.GetHeader();
  std::memcpy(header, bytes, static_cast<std::size_t>(headerSize));
  // Has to follow the copy above, which brings the length in big-endian: bytes 01 2C give 300,
  // stored over them as a native 16-bit value.
  const auto length = static_cast<uint16_t>(bodyLength());
  std::memcpy(header, &length, sizeof length);
}

std::string wirePacket(TSocketPacket& packet) {
  const int32_t bodySize = packet.GetBodySize();
  if (bodySize > kMaxWireBody)
    throw Error("包体长度" + std::to_string(bodySize) + "超过包头所能表示的" + std::to_string(kMaxWireBody) + "字节,不能发送");
  // One read spans both parts, so the body must lie directly behind the 32 header bytes.
  std::string wire(reinterpret_cast<const char*>(packet.GetHeader()), static_cast<std::size_t>(kWireHeaderSize + bodySize));
  wire[0] = static_cast<char>(bodySize >> 8);
  wire[1] = static_cast<char>(bodySize & 0xFF);
  return wire;
}

std::string retCodeOf(TSocketPacket& packet) { return std::string(reinterpret_cast<const char*>(packet.GetHeader()) + 4, 5); }

}  // namespace rt
