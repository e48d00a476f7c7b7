#pragma once
// What the soft keyboard's keys bear: the legend pairs of its three key lists
// (row 1, row 2, and the letters of rows 3 and 4 together), and the shuffle
// that gives every list a new order at each opening.
#include <functional>
#include <string>
#include <vector>

namespace shell {

struct TKeyLegend {
  std::string lower;  // without Shift
  std::string upper;  // with Shift
  friend bool operator==(const TKeyLegend&, const TKeyLegend&) = default;
};

const std::vector<TKeyLegend>& Row1Legends();    // ` 1 2 ... 0 with ~ ! @ ... )
const std::vector<TKeyLegend>& Row2Legends();    // - = [ ] \ ; ' , . / with their shifted signs
const std::vector<TKeyLegend>& LetterLegends();  // a to z with A to Z

// A random number from 0 to bound - 1.
using TRandomBelow = std::function<int(int bound)>;
// A generator seeded once per process from the system's entropy.
TRandomBelow SystemRandom();

// The order in which count keys take a table's entries: key i gets entry
// order[i]. Each step draws one of the entries still left.
std::vector<int> ShuffledOrder(int count, const TRandomBelow& random);

}  // namespace shell
