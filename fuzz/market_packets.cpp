// The market stream as the service thread reads it: headers of the group's
// header size, bodies of the length they announce, and the join of
// continuation packets (More 'Y' ... 'N') cut to whole records.
// Input: one byte for the header size (4 to 32), then the stream.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "runtime/core/packet_pool.h"
#include "runtime/network/receive_buffers.h"
#include "runtime/network/wire_header.h"

namespace {

// Record sizes by the protocol's low bits: unknown, uncut and a few widths.
int32_t recordSizeOf(uint16_t protocol) {
  static constexpr int32_t kSizes[8] = {-1, 0, 1, 3, 7, 12, 64, 1000};
  return kSizes[protocol & 7];
}

void consume(rt::TSocketPacket* packet) {
  packet->Seek(0, rt::SeekOrigin::Beginning);
  const int32_t size = packet->GetBodySize();
  std::string body(static_cast<std::size_t>(size), '\0');
  if (packet->Read(body.data(), size) != size) __builtin_trap();
  if (rt::retCodeOf(*packet).size() != 5) __builtin_trap();
  packet->Release();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const int headerSize = 4 + data[0] % (rt::kWireHeaderSize - 3);
  data += 1;
  size -= 1;

  rt::ReceiveBuffers buffers({recordSizeOf, consume, [](const std::string&) {}}, "fuzz");
  rt::TPacketPool& pool = rt::PacketPool();
  while (size >= static_cast<size_t>(headerSize)) {
    rt::WireHeader header;
    std::memcpy(header.bytes, data, static_cast<size_t>(headerSize));
    data += headerSize;
    size -= static_cast<size_t>(headerSize);
    const auto bodyLength = static_cast<size_t>(header.bodyLength());
    if (bodyLength > size) break;  // the connection ended mid-body
    rt::TSocketPacket* packet = pool.GetPacket(header.bodyLength());
    header.copyInto(*packet, headerSize);
    if (bodyLength > 0) std::memcpy(packet->GetBody(), data, bodyLength);
    data += bodyLength;
    size -= bodyLength;
    buffers.Add(packet, 30000);
  }
  return 0;
}
