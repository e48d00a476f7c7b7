#include "platform/rpc/bin_reader.h"

#include <algorithm>
#include <bit>

#include "platform/core/gbk.h"
#include "platform/rpc/remote_error.h"

namespace platform::rpc {

std::span<const std::uint8_t> BinReader::take(std::size_t size, const char* what) {
  if (size > remaining())
    throw EROInvalidMessage(std::string("Message truncated: ") + what + " needs " + std::to_string(size) +
                            " bytes, " + std::to_string(remaining()) + " left");
  const auto part = data_.subspan(position_, size);
  position_ += size;
  return part;
}

std::int32_t BinReader::readInt32() {
  const auto bytes = take(4, "an integer");
  std::uint32_t bits = 0;
  for (int i = 3; i >= 0; --i) bits = (bits << 8) | bytes[i];
  return static_cast<std::int32_t>(bits);
}

std::int64_t BinReader::readInt64() {
  const auto bytes = take(8, "a 64-bit value");
  std::uint64_t bits = 0;
  for (int i = 7; i >= 0; --i) bits = (bits << 8) | bytes[i];
  return static_cast<std::int64_t>(bits);
}

double BinReader::readDouble() { return std::bit_cast<double>(readInt64()); }

std::uint8_t BinReader::readByte() { return take(1, "a byte")[0]; }

std::size_t BinReader::readLength(const char* what) {
  const std::int32_t length = readInt32();
  if (length < 0) throw EROInvalidMessage(std::string("Message corrupt: negative length of ") + what);
  if (static_cast<std::size_t>(length) > remaining())
    throw EROInvalidMessage(std::string("Message corrupt: length of ") + what + " (" + std::to_string(length) +
                            ") exceeds the " + std::to_string(remaining()) + " bytes left");
  return static_cast<std::size_t>(length);
}

std::string BinReader::readString() {
  const auto bytes = take(readLength("a string"), "a string");
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  // ASCII reads the same in GBK and UTF-8; most of the middleware's texts are.
  const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b < 0x80; });
  return ascii ? std::string(text) : fromGbk(text);
}

Binary BinReader::readBinary() {
  if (readByte() == 0) return std::nullopt;
  const auto bytes = take(readLength("a binary"), "a binary");
  return Bytes(bytes.begin(), bytes.end());
}

std::int32_t BinReader::readCount(std::size_t minItemSize) {
  const std::int32_t count = readInt32();
  if (count < 0) throw EROInvalidMessage("Message corrupt: negative array count");
  if (minItemSize > 0 && static_cast<std::size_t>(count) > remaining() / minItemSize)
    throw EROInvalidMessage("Message corrupt: array count " + std::to_string(count) + " exceeds the " +
                            std::to_string(remaining()) + " bytes left");
  return count;
}

}  // namespace platform::rpc
