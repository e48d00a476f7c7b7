#include "runtime/network/receive_buffers.h"

#include <cstring>

#include "platform/core/clock.h"
#include "runtime/core/socket_packet.h"
#include "runtime/network/hex_text.h"

namespace rt {
namespace {

char moreOf(TSocketPacket* packet) { return static_cast<char>(static_cast<uint8_t*>(packet->GetHeader())[9]); }

// A partial reply may wait here longer than the pool's 30 seconds: pinned, it
// is never taken over.
void keep(TSocketPacket* packet) { packet->Pin(); }

void drop(TSocketPacket* packet) {
  packet->Unpin();
  packet->Reset();
}

}  // namespace

ReceiveBuffers::ReceiveBuffers(Hooks hooks, std::string groupName)
    : hooks_(std::move(hooks)), groupName_(std::move(groupName)) {}

ReceiveBuffers::~ReceiveBuffers() {
  for (Buffer& buffer : buffers_)
    if (buffer.packet) drop(buffer.packet);
}

void ReceiveBuffers::MarkStale() {
  for (Buffer& buffer : buffers_) buffer.stale = true;
}

void ReceiveBuffers::cutToRecords(TSocketPacket* packet, int32_t recordSize) {
  if (recordSize > 0) packet->SetBodySize(packet->GetBodySize() / recordSize * recordSize);
}

void ReceiveBuffers::dropStale(uint32_t staleAfterMs) {
  for (Buffer& buffer : buffers_) {
    if (!buffer.packet || !(buffer.stale || platform::ticksSince(buffer.lastTick) > staleAfterMs)) continue;
    if (hooks_.logError)
      hooks_.logError("[" + groupName_ + "]:协议号为[" + hexText(buffer.protocol) + "]的包接收超时,系统强制回收");
    drop(buffer.packet);
    buffer.packet = nullptr;
  }
}

void ReceiveBuffers::Add(TSocketPacket* packet, uint32_t staleAfterMs) {
  dropStale(staleAfterMs);
  const uint16_t protocol = packet->GetProtocol();
  const char more = moreOf(packet);
  Buffer* buffer = nullptr;
  for (Buffer& candidate : buffers_)
    if (candidate.protocol == protocol) buffer = &candidate;

  if (!buffer || !buffer->packet) {
    if (more == 'N') {
      hooks_.dispatch(packet);  // a lone packet is never cut
      return;
    }
    if (more != 'Y') {
      packet->Release();
      return;
    }
    if (!buffer) {
      int32_t recordSize;
      try {
        recordSize = hooks_.recordSize(protocol);
      } catch (...) {
        packet->Release();
        throw;
      }
      if (recordSize < 0) {
        hooks_.dispatch(packet);
        return;
      }
      buffers_.push_back({protocol, recordSize, nullptr, 0, false});
      buffer = &buffers_.back();
    }
    cutToRecords(packet, buffer->recordSize);
    keep(packet);
    buffer->packet = packet;
    buffer->lastTick = platform::tickMs();
    buffer->stale = false;
    return;
  }

  buffer->lastTick = platform::tickMs();
  cutToRecords(packet, buffer->recordSize);
  TSocketPacket* joined = buffer->packet;
  const int32_t joinedSize = joined->GetBodySize();
  const int32_t extra = packet->GetBodySize();
  joined->SetBodySize(joinedSize + extra);
  std::memcpy(static_cast<uint8_t*>(joined->GetBody()) + joinedSize, packet->GetBody(), static_cast<size_t>(extra));
  packet->Release();
  if (more == 'N') {
    buffer->packet = nullptr;
    joined->Unpin();
    hooks_.dispatch(joined);
  }
}

}  // namespace rt
