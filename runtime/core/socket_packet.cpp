/*
 * Holds header and body in one byte vector and offers the body as a stream, with position_ counted
 * from the buffer start. Init lays out a fresh header; SetSize and Write change the body size and
 * then rewrite Length through setLength. Nearly every access stamps the time of last use, from
 * which the pool judges whether a packet was abandoned. Reference and pin counts are atomic, while
 * the contents have no lock and rely on one thread using them at a time.
 */
#include "runtime/core/socket_packet.h"

#include <algorithm>
#include <cstring>

#include "platform/core/clock.h"
#include "platform/core/debug_output.h"
#include "runtime/contract/error.h"

namespace rt {
namespace {

// The first packet gets serial 1. Relaxed order is enough, as only the number itself must be
// distinct.
std::atomic<uint32_t> serialCounter{0};

// 32 + 65,535 = 65,567 bytes.
constexpr std::size_t kLargestWirePacket = TSocketPacket::HeaderSize + 0xFFFF;

[[noreturn]] void seekOutOfBounds(int64_t position) {
  throw Error("Stream seek out of bounds (" + std::to_string(position) + ")");
}

}  // namespace

TSocketPacket::TSocketPacket(int32_t size, uint16_t protocol)
    : serial_(serialCounter.fetch_add(1, std::memory_order_relaxed) + 1) {
  Init(size, protocol);
}

TSocketPacket::~TSocketPacket() = default;

void TSocketPacket::touch() { lastTouch_.store(platform::tickMs(), std::memory_order_relaxed); }

void TSocketPacket::setLength() {
  // Low 16 bits only: a bigger body is refused by the send, not cut here.
  const auto length = static_cast<uint16_t>(memory_.size() - HeaderSize);
  // For example, a body of 70,000 bytes stores 70,000 - 65,536 = 4,464.
  std::memcpy(memory_.data(), &length, sizeof length);
}

void TSocketPacket::Init(int32_t size, uint16_t protocol) {
  if (size < 0) throw Error("Packet size below zero (" + std::to_string(size) + ")");
  touch();
  Local = false;
  const std::size_t wanted = HeaderSize + static_cast<std::size_t>(size);
  // Memory beyond the largest packet the wire carries (a joined reply had it)
  // goes back when the packet is used again or reset, not kept in the pool.
  if (memory_.capacity() > std::max(wanted, kLargestWirePacket)) {
    // assign would keep the old capacity; swapping in a fresh vector is what frees the large
    // block.
    std::vector<uint8_t>(wanted, 0).swap(memory_);
  } else {
    memory_.assign(wanted, 0);
  }
  setLength();
  memory_[2] = static_cast<uint8_t>(protocol >> 8);
  memory_[3] = static_cast<uint8_t>(protocol & 0xFF);
  std::memcpy(memory_.data() + 4, "00000", 5);
  memory_[9] = 'N';
  memory_[11] = '0';
  position_ = HeaderSize;
}

void TSocketPacket::SetSize(int64_t size) {
  // The upper limit leaves room for the header, so the total still fits the int32_t that
  // GetPacketSize returns.
  if (size < 0 || size > INT32_MAX - HeaderSize) throw Error("Packet size out of range (" + std::to_string(size) + ")");
  touch();
  memory_.resize(HeaderSize + static_cast<std::size_t>(size), 0);
  setLength();
  position_ = HeaderSize;
}

int32_t TSocketPacket::Read(void* buffer, int32_t count) {
  touch();
  if (count <= 0 || position_ >= memory_.size()) return 0;
  // Cut to what is left: with a 10-byte body and position 8, a request for 5 bytes gives 2.
  const auto n = static_cast<int32_t>(std::min<std::size_t>(static_cast<std::size_t>(count), memory_.size() - position_));
  std::memcpy(buffer, memory_.data() + position_, static_cast<std::size_t>(n));
  position_ += static_cast<std::size_t>(n);
  return n;
}

int32_t TSocketPacket::Write(const void* buffer, int32_t count) {
  touch();
  if (count <= 0) return 0;
  // Overwrites first and grows only past the end: 5 bytes written at position 2 of a 4-byte body
  // make it 7 bytes long.
  const std::size_t end = position_ + static_cast<std::size_t>(count);
  if (end > memory_.size()) memory_.resize(end, 0);
  std::memcpy(memory_.data() + position_, buffer, static_cast<std::size_t>(count));
  position_ = end;
  setLength();
  return count;
}

int64_t TSocketPacket::Seek(int64_t offset, SeekOrigin origin) {
  touch();
  const auto bodySize = static_cast<int64_t>(memory_.size()) - HeaderSize;
  const auto current = static_cast<int64_t>(position_) - HeaderSize;
  int64_t target;
  switch (origin) {
    case SeekOrigin::Beginning: target = offset; break;
    case SeekOrigin::Current: target = current + offset; break;
    case SeekOrigin::End: target = bodySize + offset; break;
    default: seekOutOfBounds(-HeaderSize);
  }
  // The body end itself is allowed, and a Write there appends. From End the offset is zero or
  // negative: -3 in a 10-byte body gives position 7.
  if (target < 0 || target > bodySize) seekOutOfBounds(target);
  position_ = static_cast<std::size_t>(target + HeaderSize);
  return target;
}

// The pointer holds only until the buffer is reallocated, which Init, SetSize or a growing Write
// may do; fetch it again after those.
uint8_t* TSocketPacket::GetHeader() {
  touch();
  return memory_.data();
}

uint8_t* TSocketPacket::GetBuffer() { return GetHeader(); }

uint8_t* TSocketPacket::GetBody() {
  touch();
  return memory_.data() + HeaderSize;
}

int32_t TSocketPacket::GetBodySize() {
  touch();
  return static_cast<int32_t>(memory_.size()) - HeaderSize;
}

int32_t TSocketPacket::GetPacketSize() {
  touch();
  return static_cast<int32_t>(memory_.size());
}

void TSocketPacket::SetBodySize(int32_t size) { SetSize(size); }

std::string TSocketPacket::GetBodyText() {
  touch();
  position_ = memory_.size();
  return std::string(memory_.begin() + HeaderSize, memory_.end());
}

uint16_t TSocketPacket::GetProtocol() {
  touch();
  return static_cast<uint16_t>((memory_[2] << 8) | memory_[3]);
}

void TSocketPacket::SetProtocol(uint16_t protocol) {
  touch();
  memory_[2] = static_cast<uint8_t>(protocol >> 8);
  memory_[3] = static_cast<uint8_t>(protocol & 0xFF);
}

void TSocketPacket::Assign(TSocketPacket& source) {
  // Without this check Init would zero the bytes before they could be copied onto themselves.
  if (&source == this) return;
  Init(source.GetBodySize(), source.GetProtocol());
  // Init has made both buffers equally long, so this copy also replaces the fresh header with the
  // source's RetCode and More. The position stays at the body start.
  std::memcpy(memory_.data(), source.memory_.data(), memory_.size());
}

void TSocketPacket::AddRef() {
  touch();
  useCount_.fetch_add(1, std::memory_order_relaxed);
  refCount_.fetch_add(1, std::memory_order_acq_rel);
}

void TSocketPacket::Release() {
  touch();
  // Never below zero: a second Release would otherwise let the pool hand the
  // packet out while a rightful holder still uses it.
  int32_t count = refCount_.load(std::memory_order_relaxed);
  // A failed exchange reloads count, so the check for zero runs again on the value another thread
  // just left.
  do {
    if (count <= 0) {
      platform::debugOutput("SYS TSocketPacket " + std::to_string(serial_) + " released without a reference");
      return;
    }
  } while (!refCount_.compare_exchange_weak(count, count - 1, std::memory_order_acq_rel, std::memory_order_relaxed));
}

// The contents are cleared before the count drops, because another thread may acquire the packet
// as soon as it reads zero. Pins are left as they are.
void TSocketPacket::Reset() {
  Init(0, 0);
  refCount_.store(0, std::memory_order_release);
}

// Pins are counted, so several holders may pin one packet and it stays pinned until the last
// Unpin.
void TSocketPacket::Pin() {
  touch();
  pins_.fetch_add(1, std::memory_order_acq_rel);
}

void TSocketPacket::Unpin() {
  touch();
  pins_.fetch_sub(1, std::memory_order_acq_rel);
}

bool TSocketPacket::TryAcquire() {
  // A plain read first: the pool asks every held packet it walks past, and a
  // failed exchange would still take the packet's cache line from its holder.
  if (refCount_.load(std::memory_order_relaxed) != 0) return false;
  int32_t expected = 0;
  // Of several threads that saw zero, just one can change it to 1; the others get false.
  if (!refCount_.compare_exchange_strong(expected, 1, std::memory_order_acq_rel)) return false;
  touch();
  return true;
}

}  // namespace rt
