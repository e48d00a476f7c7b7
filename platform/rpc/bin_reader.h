#pragma once
// Reads the primitive values of a binary message. Every length and count is
// checked against the bytes left, so a corrupt message raises EROInvalidMessage
// instead of allocating what it claims.
#include <cstdint>
#include <span>
#include <string>

#include "platform/rpc/wire_types.h"

namespace platform::rpc {

class BinReader {
 public:
  BinReader() = default;
  explicit BinReader(std::span<const std::uint8_t> data) : data_(data) {}

  std::int32_t readInt32() {
    const auto bytes = take(4, "an integer");
    // Little-endian; written out so the compiler makes it one load.
    return static_cast<std::int32_t>(std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 |
                                     std::uint32_t{bytes[2]} << 16 | std::uint32_t{bytes[3]} << 24);
  }
  std::int64_t readInt64();
  double readDouble();
  std::uint8_t readByte();
  // GBK on the wire, UTF-8 out.
  std::string readString();
  // The same into a string whose storage is reused.
  void readString(std::string& into);
  Binary readBinary();
  // A count of items, each taking at least minItemSize bytes.
  std::int32_t readCount(std::size_t minItemSize);

  std::size_t remaining() const { return data_.size() - position_; }

 private:
  // The hot paths stay inline; raising the errors does not.
  std::span<const std::uint8_t> take(std::size_t size, const char* what) {
    if (size > remaining()) throwTruncated(size, what);
    const auto part = data_.subspan(position_, size);
    position_ += size;
    return part;
  }
  std::size_t readLength(const char* what) {
    const std::int32_t length = readInt32();
    if (length < 0 || static_cast<std::size_t>(length) > remaining()) throwBadLength(length, what);
    return static_cast<std::size_t>(length);
  }
  [[noreturn]] void throwTruncated(std::size_t size, const char* what) const;
  [[noreturn]] void throwBadLength(std::int32_t length, const char* what) const;

  std::span<const std::uint8_t> data_;
  std::size_t position_ = 0;
};

}  // namespace platform::rpc
