/*
 * Turns bytes into Base64 text and back, three bytes to four characters, by way of a 24-bit group.
 * Encoding reads kAlphabet; decoding reads kSextets, the inverse table built from it at compile
 * time, so the two cannot disagree. Decoding strips blanks, settles length and padding, and only
 * then converts, giving up at the first character outside the alphabet.
 */
#include "base64.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace platform {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kNotBase64 = -1;

// The six bits of each character of the alphabet; kNotBase64 for the rest.
constexpr std::array<int, 256> sextets() {
  std::array<int, 256> values{};
  values.fill(kNotBase64);
  for (int i = 0; i < 64; ++i) values[static_cast<unsigned char>(kAlphabet[i])] = i;
  return values;
}
constexpr std::array<int, 256> kSextets = sextets();

}  // namespace

std::string base64Encode(std::string_view bytes) {
  std::string text;
  text.reserve(4 * ((bytes.size() + 2) / 3));
  for (std::size_t at = 0; at < bytes.size(); at += 3) {
    const std::size_t count = std::min<std::size_t>(3, bytes.size() - at);
    std::uint32_t group = 0;
    for (std::size_t i = 0; i < 3; ++i)
      group = group << 8 | (i < count ? static_cast<unsigned char>(bytes[at + i]) : 0u);
    // A group of count bytes yields count + 1 characters and "=" for the rest. "M" makes the group
    // 0x4D0000, whose first sextets 19 and 16 give "TQ==".
    for (std::size_t i = 0; i < 4; ++i) text += i <= count ? kAlphabet[(group >> (18 - 6 * i)) & 0x3F] : '=';
  }
  return text;
}

std::optional<std::string> base64Decode(std::string_view text) {
  std::string compact;
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') compact += c;
  if (compact.size() % 4 != 0) return std::nullopt;
  // Padding may only end the text, and at most two characters of it.
  const std::size_t padding = compact.empty() ? 0 : compact.size() - compact.find_last_not_of('=') - 1;
  // Without any "=" find answers npos, which is below no bound, so unpadded text passes. "TQ=A"
  // fails: its "=" is at 2, the bound is 4.
  if (padding > 2 || compact.find('=') < compact.size() - padding) return std::nullopt;
  const std::size_t characters = compact.size() - padding;
  std::string bytes;
  bytes.reserve(compact.size() / 4 * 3);
  std::uint32_t group = 0;
  for (std::size_t i = 0; i < compact.size(); ++i) {
    const int value = i < characters ? kSextets[static_cast<unsigned char>(compact[i])] : 0;
    if (value == kNotBase64) return std::nullopt;
    group = group << 6 | static_cast<std::uint32_t>(value);
    if (i % 4 == 3) {
      for (int shift : {16, 8, 0}) bytes += static_cast<char>((group >> shift) & 0xFF);
      group = 0;
    }
  }
  // Each "=" was decoded as six zero bits and cost one byte: "TQ==" made three bytes and keeps
  // one.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace platform
