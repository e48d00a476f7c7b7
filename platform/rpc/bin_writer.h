#pragma once
// Appends the primitive values of a binary message, little-endian; strings go
// out as GBK behind a 32-bit byte length.
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/rpc/wire_types.h"

namespace platform::rpc {

class BinWriter {
 public:
  void writeInt32(std::int32_t value);
  void writeInt64(std::int64_t value);
  void writeDouble(double value);
  void writeByte(std::uint8_t value);
  void writeBytes(std::span<const std::uint8_t> bytes);
  // UTF-8 in, GBK on the wire.
  void writeString(std::string_view utf8);
  void writeBinary(const Binary& value);  // present byte, length, bytes

  const Bytes& bytes() const { return buffer_; }
  void clear() { buffer_.clear(); }

 private:
  Bytes buffer_;
};

}  // namespace platform::rpc
