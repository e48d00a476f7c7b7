/*
 * Builds each legend table once, at its first use, and deals out table indices in random order,
 * with the random source passed in so that a caller can script the draws.
 */
#include "shell/keyboard/key_legends.h"

#include <random>

namespace shell {

namespace {

std::vector<TKeyLegend> pairs(const char* lower, const char* upper) {
  std::vector<TKeyLegend> legends;
  for (size_t i = 0; lower[i] && upper[i]; ++i) legends.push_back({std::string(1, lower[i]), std::string(1, upper[i])});
  return legends;
}

}  // namespace

const std::vector<TKeyLegend>& Row1Legends() {
  static const std::vector<TKeyLegend> legends = pairs("`1234567890", "~!@#$%^&*()");
  return legends;
}

const std::vector<TKeyLegend>& Row2Legends() {
  // An escaped backslash or quote is one character, so both strings hold ten and pair up by
  // position.
  static const std::vector<TKeyLegend> legends = pairs("-=[]\\;',./", "_+{}|:\"<>?");
  return legends;
}

const std::vector<TKeyLegend>& LetterLegends() {
  static const std::vector<TKeyLegend> legends = pairs("abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  return legends;
}

TRandomBelow SystemRandom() {
  return [](int bound) {
    // One generator for the process: keyboards opened twice in one clock tick still differ.
    static std::mt19937 generator{std::random_device{}()};
    // The distribution includes both of its ends, hence bound - 1; bound must be at least 1.
    return std::uniform_int_distribution<int>(0, bound - 1)(generator);
  };
}

std::vector<int> ShuffledOrder(int count, const TRandomBelow& random) {
  std::vector<int> remaining(count);
  for (int i = 0; i < count; ++i) remaining[i] = i;
  std::vector<int> order;
  order.reserve(count);
  // Draws 1, 1, 0, 0 on four entries leave 023, then 03, then 3, and give the order 1, 2, 0, 3.
  for (int j = 0; j < count; ++j) {
    const int k = random(count - j);
    order.push_back(remaining[k]);
    remaining.erase(remaining.begin() + k);
  }
  return order;
}

}  // namespace shell
