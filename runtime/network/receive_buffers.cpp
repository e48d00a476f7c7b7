/*
 * Turns packets read from the wire into whole replies, with one buffer entry per protocol. Each
 * packet first clears out replies that timed out or outlived their connection, then is dispatched
 * at once, joined to its protocol's open reply, or dropped. The last part sends the joined packet
 * to the dispatch hook. When a reply would pass the size bound, it is dropped and its entry skips
 * the remaining parts.
 */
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

ReceiveBuffers::ReceiveBuffers(Hooks hooks, std::string groupName, int32_t maxJoinedBody)
    : hooks_(std::move(hooks)), groupName_(std::move(groupName)), maxJoinedBody_(maxJoinedBody) {}

ReceiveBuffers::~ReceiveBuffers() {
  for (Buffer& buffer : buffers_)
    if (buffer.packet) drop(buffer.packet);
}

void ReceiveBuffers::MarkStale() {
  for (Buffer& buffer : buffers_) buffer.stale = true;
}

void ReceiveBuffers::cutToRecords(TSocketPacket* packet, int32_t recordSize) {
  // Integer division drops an incomplete record at the end: 250 bytes at 100 per record become
  // 200.
  if (recordSize > 0) packet->SetBodySize(packet->GetBodySize() / recordSize * recordSize);
}

void ReceiveBuffers::dropStale(uint32_t staleAfterMs) {
  for (Buffer& buffer : buffers_) {
    const bool stale = buffer.stale || platform::ticksSince(buffer.lastTick) > staleAfterMs;
    // The parts to skip belonged to the old reply; a new one must not be swallowed with them.
    if (stale) buffer.skipping = false;
    if (!buffer.packet || !stale) continue;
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

  if (buffer && buffer->skipping) {
    // Keeps a long oversized reply from going stale halfway, which would end the skipping too
    // early.
    buffer->lastTick = platform::tickMs();
    if (more == 'N') buffer->skipping = false;
    packet->Release();
    return;
  }
  if (!buffer || !buffer->packet) {
    if (more == 'N') {
      hooks_.dispatch(packet);  // a lone packet is never cut
      return;
    }
  }
  if (!buffer) {
    // Only 'Y' starts the first reply of a protocol; another byte is no part of one.
    if (more != 'Y') {
      packet->Release();
      return;
    }
    int32_t recordSize;
    try {
      recordSize = hooks_.recordSize(protocol);
    } catch (...) {
      packet->Release();
      throw;
    }
    // No entry is stored for an unknown size, so the hook is asked again at the protocol's next
    // 'Y'.
    if (recordSize < 0) {
      hooks_.dispatch(packet);
      return;
    }
    buffers_.push_back({protocol, recordSize, nullptr, 0, false, false});
    buffer = &buffers_.back();
  }

  buffer->lastTick = platform::tickMs();
  // The mark outlives the dropped reply; left set, it would discard this first part at the next
  // packet.
  if (!buffer->packet) buffer->stale = false;
  cutToRecords(packet, buffer->recordSize);
  if (!take(*buffer, packet)) {
    buffer->skipping = more != 'N';
    return;
  }
  if (more == 'N') {
    TSocketPacket* whole = buffer->packet;
    // Emptied before the hook runs, so the entry does not keep a packet already given away, even
    // if the hook throws.
    buffer->packet = nullptr;
    whole->Unpin();
    hooks_.dispatch(whole);
  }
}

int64_t ReceiveBuffers::joinedBytes() const {
  int64_t total = 0;
  for (const Buffer& buffer : buffers_)
    if (buffer.packet) total += buffer.packet->GetBodySize();
  return total;
}

bool ReceiveBuffers::take(Buffer& buffer, TSocketPacket* part) {
  TSocketPacket* joined = buffer.packet;
  const int32_t joinedSize = joined ? joined->GetBodySize() : 0;
  const int32_t extra = part->GetBodySize();
  // Subtracting avoids an overflowing sum. With a bound of 32, 10 held here and 20 by other
  // protocols, a part of 5 fits alone (5 <= 22) but not together (5 > 2).
  const bool alone = extra > maxJoinedBody_ - joinedSize;
  if (alone || extra > maxJoinedBody_ - joinedBytes()) {
    if (hooks_.logError)
      hooks_.logError("[" + groupName_ + "]:协议号为[" + hexText(buffer.protocol) + "]的包" +
                      (alone ? "" : "与其他协议未收完的包共") + "超过" + std::to_string(maxJoinedBody_) +
                      "字节,系统强制回收");
    if (joined) drop(joined);
    buffer.packet = nullptr;
    part->Release();
    return false;
  }
  if (!joined) {
    keep(part);
    buffer.packet = part;
    return true;
  }
  joined->SetBodySize(joinedSize + extra);
  // The body is fetched after the resize, in case growing moves it.
  std::memcpy(static_cast<uint8_t*>(joined->GetBody()) + joinedSize, part->GetBody(), static_cast<size_t>(extra));
  part->Release();
  return true;
}

}  // namespace rt
