#pragma once
// What each digit column of a money panel shows.
#include <string>
#include <vector>

namespace cashgate {

// The mark every column shows when the amount has more places than columns:
// a shorter figure would read as a smaller amount.
inline constexpr const char* kMoneyOverflow = "#";

// The amount with two decimals, right-aligned over the columns without its
// point (blanks before it); a minus sign takes the column before the first
// digit. With capitals each digit shows as 零 … 玖 and the sign as a blank.
// One text per column, "" for a blank.
std::vector<std::string> moneyColumns(double money, int columns, bool capitals);

}  // namespace cashgate
