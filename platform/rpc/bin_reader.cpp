/*
 * Decodes values from a span it does not own, moving a position forward with each one. Reads go
 * through take, which checks the bytes left before it advances; strings and binaries first read a
 * 32-bit length that is checked in the same way. The bytes viewed must outlive the reader, while
 * returned strings and binaries are copies.
 */
#include "platform/rpc/bin_reader.h"

#include <bit>

#include "platform/core/gbk.h"
#include "platform/rpc/remote_error.h"

namespace platform::rpc {

void BinReader::throwTruncated(std::size_t size, const char* what) const {
  throw EROInvalidMessage(std::string("Message truncated: ") + what + " needs " + std::to_string(size) + " bytes, " +
                          std::to_string(remaining()) + " left");
}

void BinReader::throwBadLength(std::int32_t length, const char* what) const {
  if (length < 0) throw EROInvalidMessage(std::string("Message corrupt: negative length of ") + what);
  throw EROInvalidMessage(std::string("Message corrupt: length of ") + what + " (" + std::to_string(length) +
                          ") exceeds the " + std::to_string(remaining()) + " bytes left");
}

std::int64_t BinReader::readInt64() {
  const auto bytes = take(8, "a 64-bit value");
  std::uint64_t bits = 0;
  // Starts at the last byte, so bytes[0] ends up lowest: 01 02 followed by six zeros gives 0x0201,
  // or 513.
  for (int i = 7; i >= 0; --i) bits = (bits << 8) | bytes[i];
  return static_cast<std::int64_t>(bits);
}

double BinReader::readDouble() { return std::bit_cast<double>(readInt64()); }

std::uint8_t BinReader::readByte() { return take(1, "a byte")[0]; }

std::string BinReader::readString() {
  std::string text;
  readString(text);
  return text;
}

void BinReader::readString(std::string& into) {
  const auto bytes = take(readLength("a string"), "a string");
  fromGbk(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), into);
}

Binary BinReader::readBinary() {
  // A zero byte means no value, which differs from a present binary of length 0.
  if (readByte() == 0) return std::nullopt;
  const auto bytes = take(readLength("a binary"), "a binary");
  return Bytes(bytes.begin(), bytes.end());
}

std::int32_t BinReader::readCount(std::size_t minItemSize) {
  const std::int32_t count = readInt32();
  if (count < 0) throw EROInvalidMessage("Message corrupt: negative array count");
  // Dividing avoids an overflowing product: with 10 bytes left and items of at least 4, 10 / 4
  // gives 2, so a count of 3 is refused. A minimum of 0 skips the check and the division by zero.
  if (minItemSize > 0 && static_cast<std::size_t>(count) > remaining() / minItemSize)
    throw EROInvalidMessage("Message corrupt: array count " + std::to_string(count) + " exceeds the " +
                            std::to_string(remaining()) + " bytes left");
  return count;
}

}  // namespace platform::rpc
