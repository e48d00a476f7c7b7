/*
 * Holds the fixed key table and the window-free rules built on it. A key number leads to a table
 * entry, the entry and the Caps and Shift states give a caption, and the caption gives the stroke
 * to send. An empty caption makes the stroke fall back to the entry's shifted text. The shuffle
 * works on key numbers alone, so captions and strokes need no knowledge of it.
 */
#include "cashgate/keyboard/key_table.h"

#include <memory>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

namespace cashgate {
namespace {

// The position is the key number less one, so the order must not change: "q" at index 13 is key
// 14. The shuffle ranges and the keyboard's rows rely on these numbers.
constexpr std::array<SoftKey, kSoftKeyCount> kKeys{{
    {"`", "", "~"},
    {"1", "", "!"}, {"2", "", "@"}, {"3", "", "#"}, {"4", "", "$"}, {"5", "", "%"},
    {"6", "", "^"}, {"7", "", "&"}, {"8", "", "*"}, {"9", "", "("}, {"0", "", ")"},
    {"-", "", "_"}, {"=", "", "+"},
    {"q", "Q", ""}, {"w", "W", ""}, {"e", "E", ""}, {"r", "R", ""}, {"t", "T", ""},
    {"y", "Y", ""}, {"u", "U", ""}, {"i", "I", ""}, {"o", "O", ""}, {"p", "P", ""},
    {"[", "", "{"}, {"]", "", "}"}, {"\\", "", "|"},
    {"a", "A", ""}, {"s", "S", ""}, {"d", "D", ""}, {"f", "F", ""}, {"g", "G", ""},
    {"h", "H", ""}, {"j", "J", ""}, {"k", "K", ""}, {"l", "L", ""},
    {";", "", ":"}, {"'", "", "\""},
    {"z", "Z", ""}, {"x", "X", ""}, {"c", "C", ""}, {"v", "V", ""}, {"b", "B", ""},
    {"n", "N", ""}, {"m", "M", ""},
    {",", "", "<"}, {".", "", ">"}, {"/", "", "?"},
    {"", "", " "}, {"", "", "\t"}, {"", "", "-"}, {"", "", "."}, {"", "", "\b"}, {"", "", "\r"},
}};

// 50 passes; in each, every position p swaps with j := random(n + 5), or
// random(n - 1) when that falls past the end (n is the last index).
void shuffle(std::vector<int>& numbers, const RandomSource& random) {
  const int n = static_cast<int>(numbers.size()) - 1;
  for (int pass = 0; pass < 50; ++pass) {
    for (int p = 0; p <= n; ++p) {
      // For the ten digit keys n is 9: random(14) gives 0 to 13, and 10 to 13 are drawn again as 0
      // to 7. Swapping only reorders, so no key is lost or doubled.
      int j = random(n + 5);
      if (j > n) j = random(n - 1);
      std::swap(numbers[static_cast<size_t>(p)], numbers[static_cast<size_t>(j)]);
    }
  }
}

}  // namespace

const SoftKey& softKey(int key) {
  if (key < 1 || key > kSoftKeyCount) throw std::out_of_range("soft key " + std::to_string(key));
  return kKeys[static_cast<size_t>(key - 1)];
}

std::string keyCaption(int key, bool caps, bool shift) {
  const SoftKey& k = softKey(key);
  if (k.normal.empty()) return {};
  // Letters are settled here, before Shift is looked at, so Shift has no effect on them.
  if (!k.caps.empty()) return std::string(caps ? k.caps : k.normal);
  if (!k.shifted.empty()) return std::string(shift ? k.shifted : k.normal);
  return std::string(k.normal);
}

KeyStroke keyStroke(int key, std::string_view caption) {
  const std::string_view text = caption.empty() ? softKey(key).shifted : caption;
  if (text.empty()) return {};
  switch (text.front()) {
    case '\t': return {KeyStroke::Kind::Tab, {}};
    case '\b': return {KeyStroke::Kind::Backspace, {}};
    case '\r': return {KeyStroke::Kind::Enter, {}};
    default: return {KeyStroke::Kind::Text, std::string(text.substr(0, 1))};
  }
}

RandomSource defaultRandom() {
  // Copies of the returned function share this engine, so they continue one sequence instead of
  // repeating it.
  auto engine = std::make_shared<std::mt19937>(std::random_device{}());
  return [engine](int n) { return n > 0 ? std::uniform_int_distribution<int>(0, n - 1)(*engine) : 0; };
}

std::array<int, kSoftKeyCount> shuffledKeys(const RandomSource& random) {
  std::array<int, kSoftKeyCount> keys{};
  for (int i = 0; i < kSoftKeyCount; ++i) keys[static_cast<size_t>(i)] = i + 1;
  // Both ends are key numbers and inclusive: {2, 11} covers indexes 1 to 10.
  for (const auto& [first, last] : {std::pair{2, 11}, std::pair{12, 47}}) {
    std::vector<int> part(keys.begin() + first - 1, keys.begin() + last);
    shuffle(part, random);
    std::copy(part.begin(), part.end(), keys.begin() + first - 1);
  }
  return keys;
}

}  // namespace cashgate
