#pragma once
// The soft keyboard's 53 keys and the rules that do not need a window: the
// caption a key shows under Caps and Shift, what a click types, and the
// shuffle that moves the digit and character keys about.
#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace cashgate {

constexpr int kSoftKeyCount = 53;

struct SoftKey {
  std::string_view normal;   // empty: none
  std::string_view caps;     // letters only
  std::string_view shifted;  // symbols and the keys without a caption
};

// Key 1 .. 53.
const SoftKey& softKey(int key);

// What a button for the key shows: nothing for a key without a normal text,
// else its caps or shifted text while that state is on.
std::string keyCaption(int key, bool caps, bool shift);

// What a click sends to the focused control.
struct KeyStroke {
  enum class Kind { None, Text, Tab, Backspace, Enter } kind = Kind::None;
  std::string text;  // Kind::Text: the character typed
  friend bool operator==(const KeyStroke&, const KeyStroke&) = default;
};

// The caption clicked, or the key's shifted text when the caption is empty.
// Only Tab, Backspace and Enter act as keys; every other character is typed
// as itself, so "-" or "(" can never be read as an editing or arrow key.
KeyStroke keyStroke(int key, std::string_view caption);

// random(n) gives 0 .. n-1.
using RandomSource = std::function<int(int)>;
RandomSource defaultRandom();

// The key each button 1 .. 53 stands for after a shuffle (index 0 is button 1):
// buttons 2-11 take the digit keys 2-11 in a new order, buttons 12-47 the keys
// 12-47; buttons 1 and 48-53 keep their own key.
std::array<int, kSoftKeyCount> shuffledKeys(const RandomSource& random);

}  // namespace cashgate
