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

  std::int32_t readInt32();
  std::int64_t readInt64();
  double readDouble();
  std::uint8_t readByte();
  // GBK on the wire, UTF-8 out.
  std::string readString();
  Binary readBinary();
  // A count of items, each taking at least minItemSize bytes.
  std::int32_t readCount(std::size_t minItemSize);

  std::size_t remaining() const { return data_.size() - position_; }

 private:
  std::span<const std::uint8_t> take(std::size_t size, const char* what);
  std::size_t readLength(const char* what);

  std::span<const std::uint8_t> data_;
  std::size_t position_ = 0;
};

}  // namespace platform::rpc
