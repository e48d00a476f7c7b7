/*
 * Creates GUIDs and converts them between text, declared parts and the 16 stored bytes. Parsing
 * and printing share one order table, so text that parses prints back as the same id, with its
 * letters in upper case. Text that does not fit the form gives an empty result instead of an
 * exception.
 */
#include "platform/rpc/guid.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <random>

namespace platform::rpc {
namespace {

// Text order of the 16 bytes: the first three groups are stored reversed.
constexpr std::array<int, 16> kTextOrder = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // A negative result marks a character that is no hex digit; fromText tests for it.
  return -1;
}

}  // namespace

Guid Guid::create() {
  static thread_local std::random_device device;
  Guid guid;
  for (std::size_t i = 0; i < guid.bytes.size(); i += 4) {
    const std::uint32_t value = device();
    for (std::size_t k = 0; k < 4; ++k) guid.bytes[i + k] = static_cast<std::uint8_t>(value >> (8 * k));
  }
  // The third group is stored low byte first, so byte 7 holds its leading digits: 0xAB becomes
  // 0x4B. In byte 8 only the top two bits are fixed, so 0xFF becomes 0xBF.
  guid.bytes[7] = static_cast<std::uint8_t>((guid.bytes[7] & 0x0F) | 0x40);  // version 4
  guid.bytes[8] = static_cast<std::uint8_t>((guid.bytes[8] & 0x3F) | 0x80);  // variant
  return guid;
}

std::optional<Guid> Guid::fromText(std::string_view text) {
  // Two braces, 32 digits and four hyphens make 38. With the length fixed, the loop ends at index
  // 37, the closing brace, and cannot run past the text.
  if (text.size() != 38 || text.front() != '{' || text.back() != '}') return std::nullopt;
  Guid guid;
  std::size_t pos = 1;
  for (std::size_t n = 0; n < 16; ++n) {
    if (n == 4 || n == 6 || n == 8 || n == 10) {
      if (text[pos] != '-') return std::nullopt;
      ++pos;
    }
    const int high = hexValue(text[pos]);
    const int low = hexValue(text[pos + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    // The first pair of digits lands in bytes[3], the fourth in bytes[0].
    guid.bytes[kTextOrder[n]] = static_cast<std::uint8_t>(high * 16 + low);
    pos += 2;
  }
  return guid;
}

Guid Guid::fromParts(std::uint32_t d1, std::uint16_t d2, std::uint16_t d3, const std::uint8_t (&d4)[8]) {
  Guid guid;
  // Low byte first: 0x01020304 is stored as 04 03 02 01. The last eight bytes are copied below in
  // their given order.
  for (std::size_t k = 0; k < 4; ++k) guid.bytes[k] = static_cast<std::uint8_t>(d1 >> (8 * k));
  for (std::size_t k = 0; k < 2; ++k) {
    guid.bytes[4 + k] = static_cast<std::uint8_t>(d2 >> (8 * k));
    guid.bytes[6 + k] = static_cast<std::uint8_t>(d3 >> (8 * k));
  }
  std::copy(std::begin(d4), std::end(d4), guid.bytes.begin() + 8);
  return guid;
}

std::string Guid::toText() const {
  std::string text = "{";
  // Room for two digits and the terminating zero.
  char pair[3];
  for (std::size_t n = 0; n < 16; ++n) {
    if (n == 4 || n == 6 || n == 8 || n == 10) text += '-';
    std::snprintf(pair, sizeof pair, "%02X", bytes[kTextOrder[n]]);
    text += pair;
  }
  return text + "}";
}

}  // namespace platform::rpc
