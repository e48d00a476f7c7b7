#pragma once
// Joins the continuation packets of a protocol (More 'Y' ... 'N') into one,
// cutting each part to whole records when the protocol has a record size.
// Used by the service thread only.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace rt {

class TSocketPacket;

class ReceiveBuffers {
 public:
  // The bytes that the partial replies of all protocols may hold together (so
  // one reply alone too): a peer that never ends its replies must not take all
  // memory. The part that would pass it drops its reply.
  static constexpr int32_t kMaxJoinedBody = 32 * 1024 * 1024;

  struct Hooks {
    std::function<int32_t(uint16_t protocol)> recordSize;  // -1 unknown, 0 uncut, above 0 record bytes
    std::function<void(TSocketPacket*)> dispatch;          // takes over the packet's reference
    std::function<void(const std::string&)> logError;
  };

  ReceiveBuffers(Hooks hooks, std::string groupName, int32_t maxJoinedBody = kMaxJoinedBody);
  // Gives back the partial replies.
  ~ReceiveBuffers();
  ReceiveBuffers(const ReceiveBuffers&) = delete;
  ReceiveBuffers& operator=(const ReceiveBuffers&) = delete;

  // Takes over the reference of a received packet, also when it throws. Partial replies older than
  // staleAfterMs, or left from a lost connection, are dropped first.
  void Add(TSocketPacket* packet, uint32_t staleAfterMs);
  // The connection was lost: partial replies are dropped at the next packet.
  void MarkStale();

 private:
  struct Buffer {
    uint16_t protocol;
    int32_t recordSize;
    TSocketPacket* packet;  // the joined packet so far, or null
    uint32_t lastTick;
    bool stale;
    bool skipping;  // the rest of a reply that grew too large is dropped up to its last part
  };

  void dropStale(uint32_t staleAfterMs);
  // The part into the buffer's reply (its first part, or appended), taking
  // over its reference. False when the reply would pass the bound: the reply
  // and the part are dropped then.
  bool take(Buffer& buffer, TSocketPacket* part);
  int64_t joinedBytes() const;
  static void cutToRecords(TSocketPacket* packet, int32_t recordSize);

  Hooks hooks_;
  std::string groupName_;
  int32_t maxJoinedBody_;
  std::vector<Buffer> buffers_;
};

}  // namespace rt
