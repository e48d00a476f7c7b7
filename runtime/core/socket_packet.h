#pragma once
// One message of the market protocol: a 32-byte header followed by the body,
// in one buffer, readable and writable as a stream over the body.
//
// Header: bytes 0-1 Length (body size, host byte order in memory; big-endian
// only on the wire), 2-3 Protocol (big-endian; byte 2 is the family), 4-8
// RetCode ("00000" = success), 9 More ('Y' more packets follow, 'N' last),
// 10 zero, 11 '0', 12-31 zero.
//
// Length holds only the low 16 bits of the body size. A body above 65,535
// bytes is kept whole here, but the network send refuses it: the peer would
// frame the stream wrongly.
//
// References (see TPacketPool): whoever gets a packet from the pool holds one
// reference and gives it back with Release; whoever keeps a packet beyond the
// call that handed it over calls AddRef first and Release when done. A packet
// left untouched for 30 seconds counts as abandoned and may be taken over by
// the pool, unless the network service has pinned it. Its contents belong to
// one thread at a time.
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace rt {

enum class SeekOrigin : int32_t { Beginning = 0, Current = 1, End = 2 };

class TSocketPacket {
 public:
  static constexpr int32_t HeaderSize = 32;

  TSocketPacket(int32_t size, uint16_t protocol);
  virtual ~TSocketPacket();
  TSocketPacket(const TSocketPacket&) = delete;
  TSocketPacket& operator=(const TSocketPacket&) = delete;

  // Stream operations; positions and sizes are body-relative.
  // Body size := size, Length := size, position to the body start.
  virtual void SetSize(int64_t size);
  // Bytes read from the current position (fewer at the end).
  virtual int32_t Read(void* buffer, int32_t count);
  // Writes at the current position, growing the body; Length follows the body size.
  virtual int32_t Write(const void* buffer, int32_t count);
  // Answers the new position; raises rt::Error "Stream seek out of bounds (%d)"
  // for a position outside the body, or an unknown origin (then with -32).
  virtual int64_t Seek(int64_t offset, SeekOrigin origin);

  // Not free, zero-filled header and body, Length and Protocol set, RetCode "00000",
  // More 'N', position to the body start. A packet that had grown beyond the
  // largest one the wire carries gives that memory back.
  void Init(int32_t size, uint16_t protocol);
  uint8_t* GetHeader();
  uint8_t* GetBuffer();
  uint8_t* GetBody();
  int32_t GetBodySize();
  int32_t GetPacketSize();
  void SetBodySize(int32_t size);
  // The body as text (raw bytes); the position ends at the body end.
  std::string GetBodyText();
  uint16_t GetProtocol();
  void SetProtocol(uint16_t protocol);
  // Same size, protocol and bytes as source (header included); Local cleared.
  void Assign(TSocketPacket& source);

  // Reference counting; the packet is never freed by it.
  void AddRef();
  void Release();
  // Zero size and protocol, no reference left.
  void Reset();
  // Takes the first reference of a free packet; false when it is held.
  bool TryAcquire();
  // The network service pins the packets it keeps or fills over a wait (a join
  // buffer, a dispatch queue, a packet being read, a request and its reply
  // during SendAndWait) for as long as it keeps them: the pool never takes over a pinned
  // packet, however long it waits there.
  void Pin();
  void Unpin();
  bool Pinned() const { return pins_.load(std::memory_order_acquire) > 0; }

  int32_t RefCount() const { return refCount_.load(std::memory_order_acquire); }
  int32_t UseCount() const { return useCount_.load(std::memory_order_relaxed); }
  uint32_t LastTouch() const { return lastTouch_.load(std::memory_order_relaxed); }
  uint32_t Serial() const { return serial_; }

  bool Local = false;  // posted locally rather than received

 private:
  void touch();
  void setLength();

  const uint32_t serial_;
  std::vector<uint8_t> memory_;  // header and body
  std::size_t position_ = HeaderSize;  // absolute
  std::atomic<int32_t> refCount_{0};
  std::atomic<int32_t> pins_{0};
  std::atomic<int32_t> useCount_{1};
  std::atomic<uint32_t> lastTouch_{0};
};

// Pins a packet (when there is one) for the life of a scope.
class ScopedPin {
 public:
  explicit ScopedPin(TSocketPacket* packet) : packet_(packet) {
    if (packet_) packet_->Pin();
  }
  ~ScopedPin() {
    if (packet_) packet_->Unpin();
  }
  ScopedPin(const ScopedPin&) = delete;
  ScopedPin& operator=(const ScopedPin&) = delete;

 private:
  TSocketPacket* packet_;
};

}  // namespace rt
