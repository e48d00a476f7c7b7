// The soft keyboard's key rules without a window.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "cashgate/keyboard/key_table.h"

namespace cashgate {
namespace {

struct CaptionCase {
  int key;
  bool caps, shift;
  std::string caption;
};

// Letters must ignore Shift and symbols must ignore Caps, so both states are tried on each sort.
// Keys 48, 50 and 53 stay without a caption even under Shift or Caps, although they have a shifted
// text.
TEST(SoftKeyCaptions, FollowCapsForLettersAndShiftForSymbols) {
  const CaptionCase cases[] = {
      {14, false, false, "q"}, {14, true, false, "Q"},  {14, false, true, "q"},   {14, true, true, "Q"},
      {2, false, false, "1"},  {2, true, false, "1"},   {2, false, true, "!"},    {8, false, true, "&"},
      {10, false, true, "("},  {1, false, true, "~"},   {37, false, true, "\""},  {26, false, true, "|"},
      {47, true, true, "?"},   {48, false, true, ""},   {50, false, true, ""},    {53, true, false, ""},
  };
  for (const CaptionCase& c : cases)
    EXPECT_EQ(keyCaption(c.key, c.caps, c.shift), c.caption) << "key " << c.key << " caps " << c.caps << " shift " << c.shift;
}

TEST(SoftKeyStrokes, TypeEveryCharacterAndActOnlyForTabBackspaceAndEnter) {
  using K = KeyStroke::Kind;
  // An empty caption stands for a key without one, which must fall back to its shifted text: key
  // 50 types "-" and key 49 becomes Tab.
  const struct {
    int key;
    std::string caption;
    KeyStroke stroke;
  } cases[] = {
      {14, "q", {K::Text, "q"}},  {12, "-", {K::Text, "-"}}, {46, ".", {K::Text, "."}}, {50, "", {K::Text, "-"}},
      {51, "", {K::Text, "."}},   {6, "%", {K::Text, "%"}},  {8, "&", {K::Text, "&"}},  {37, "'", {K::Text, "'"}},
      {10, "(", {K::Text, "("}},  {48, "", {K::Text, " "}},  {49, "", {K::Tab, ""}},    {52, "", {K::Backspace, ""}},
      {53, "", {K::Enter, ""}},
  };
  for (const auto& c : cases) EXPECT_EQ(keyStroke(c.key, c.caption), c.stroke) << "key " << c.key;
}

// random(n) answering the highest or the lowest value, or drawing from a seeded engine.
std::vector<std::pair<const char*, RandomSource>> sources() {
  // The two extremes reach both branches of the shuffle. For the digits "highest" draws 13, past
  // the last index 9, and then 7 on the second draw; "lowest" gives 0 and needs no second draw.
  std::vector<std::pair<const char*, RandomSource>> all{
      {"highest", [](int n) { return std::max(n - 1, 0); }},
      {"lowest", [](int) { return 0; }},
  };
  // Fixed seeds make a failing arrangement repeatable.
  for (unsigned seed : {1u, 7u, 42u}) {
    auto engine = std::make_shared<std::mt19937>(seed);
    all.emplace_back("seeded", [engine](int n) { return std::uniform_int_distribution<int>(0, n - 1)(*engine); });
  }
  return all;
}

TEST(SoftKeyShuffle, MovesDigitsAndCharactersOnlyAmongThemselves) {
  for (const auto& [name, random] : sources()) {
    const auto keys = shuffledKeys(random);
    EXPECT_EQ(keys[0], 1) << name;
    for (int button = 48; button <= 53; ++button) EXPECT_EQ(keys[button - 1], button) << name;
    // Buttons 2 to 11 and 12 to 47. Once sorted, each group must equal its own run of key numbers,
    // which shows that no key was lost, doubled or moved into the other group.
    std::vector<int> digits(keys.begin() + 1, keys.begin() + 11), characters(keys.begin() + 11, keys.begin() + 47);
    std::sort(digits.begin(), digits.end());
    std::sort(characters.begin(), characters.end());
    std::vector<int> expectedDigits(10), expectedCharacters(36);
    std::iota(expectedDigits.begin(), expectedDigits.end(), 2);
    std::iota(expectedCharacters.begin(), expectedCharacters.end(), 12);
    EXPECT_EQ(digits, expectedDigits) << name;
    EXPECT_EQ(characters, expectedCharacters) << name;
  }
}

// The test above would also pass if nothing moved, so this one asks for a changed order in each
// group. Single keys may keep their place; only a wholly unchanged group fails. The fixed seed
// keeps chance out of the result.
TEST(SoftKeyShuffle, ChangesTheOrder) {
  auto engine = std::make_shared<std::mt19937>(3u);
  const auto keys = shuffledKeys([engine](int n) { return std::uniform_int_distribution<int>(0, n - 1)(*engine); });
  std::array<int, kSoftKeyCount> unshuffled{};
  std::iota(unshuffled.begin(), unshuffled.end(), 1);
  EXPECT_FALSE(std::equal(keys.begin() + 1, keys.begin() + 11, unshuffled.begin() + 1));
  EXPECT_FALSE(std::equal(keys.begin() + 11, keys.begin() + 47, unshuffled.begin() + 11));
}

}  // namespace
}  // namespace cashgate
