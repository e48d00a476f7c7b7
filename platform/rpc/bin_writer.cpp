/*
 * Encodes request values by appending them to one growing buffer, in the order of the calls. Wider
 * values are reduced to single bytes, lowest first, so the result does not depend on the byte
 * order of the machine. Strings and binaries get their length in front, as the reader needs it to
 * find their end.
 */
#include "platform/rpc/bin_writer.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

#include "platform/core/gbk.h"
#include "platform/rpc/remote_error.h"

namespace platform::rpc {
namespace {

std::int32_t checkedLength(std::size_t size) {
  // The length field is a signed 32-bit integer, so a larger size would reach the reader as a
  // wrong or negative length.
  if (size > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
    throw EROInvalidMessage("Value too long for a binary message");
  return static_cast<std::int32_t>(size);
}

}  // namespace

void BinWriter::writeInt32(std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  // The value 258 goes out as 02 01 00 00.
  for (int shift = 0; shift < 32; shift += 8) buffer_.push_back(static_cast<std::uint8_t>(bits >> shift));
}

void BinWriter::writeInt64(std::int64_t value) {
  const auto bits = static_cast<std::uint64_t>(value);
  for (int shift = 0; shift < 64; shift += 8) buffer_.push_back(static_cast<std::uint8_t>(bits >> shift));
}

void BinWriter::writeDouble(double value) { writeInt64(std::bit_cast<std::int64_t>(value)); }

void BinWriter::writeByte(std::uint8_t value) { buffer_.push_back(value); }

void BinWriter::writeBytes(std::span<const std::uint8_t> bytes) {
  buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
}

void BinWriter::writeString(std::string_view utf8) {
  // ASCII is the same in UTF-8 and GBK: no conversion needed.
  const bool ascii = std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  // Converted before the length is written, because the length counts GBK bytes: a Chinese
  // character of three UTF-8 bytes usually takes two here.
  const std::string gbk = ascii ? std::string(utf8) : toGbk(utf8);
  writeInt32(checkedLength(gbk.size()));
  buffer_.insert(buffer_.end(), gbk.begin(), gbk.end());
}

void BinWriter::writeBinary(const Binary& value) {
  writeByte(value ? 1 : 0);
  if (!value) return;
  writeInt32(checkedLength(value->size()));
  writeBytes(*value);
}

}  // namespace platform::rpc
