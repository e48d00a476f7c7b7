/*
 * Turns hex text into bytes and back, so tests can write wire data readably and see differences as
 * hex.
 */
#pragma once
// Golden bytes written as hex text in tests ("52 4F 31 30 37 ..."; blanks ignored).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rpc_test {

inline std::vector<std::uint8_t> hexBytes(std::string_view text) {
  std::vector<std::uint8_t> bytes;
  // The first digit of a pair, or -1 between pairs: "4F" gives 4, then 4 * 16 + 15 = 79.
  int high = -1;
  for (char c : text) {
    int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    // Other characters are skipped, even inside a pair; a last digit without a partner is dropped.
    if (digit < 0) continue;
    if (high < 0) {
      high = digit;
    } else {
      bytes.push_back(static_cast<std::uint8_t>(high * 16 + digit));
      high = -1;
    }
  }
  return bytes;
}

inline std::string hexText(const std::vector<std::uint8_t>& bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string text;
  for (auto b : bytes) {
    if (!text.empty()) text += ' ';
    text += digits[b >> 4];
    text += digits[b & 15];
  }
  return text;
}

inline std::vector<std::uint8_t> toBytes(const std::string& text) { return {text.begin(), text.end()}; }

}  // namespace rpc_test
