/*
 * Turns an amount into column texts: it is formatted with two decimals, loses its point, and is
 * then padded on the left or, if too long, replaced by marks.
 */
#include "cashgate/controls/money_digits.h"

#include "platform/core/format_float.h"

namespace cashgate {
namespace {

constexpr const char* kCapitals[] = {"零", "壹", "贰", "叁", "肆", "伍", "陆", "柒", "捌", "玖"};

}  // namespace

std::vector<std::string> moneyColumns(double money, int columns, bool capitals) {
  if (columns <= 0) return {};
  std::string text = platform::FormatFloat("0.00", money);
  text.erase(text.find('.'), 1);
  if (static_cast<int>(text.size()) > columns) return std::vector<std::string>(static_cast<size_t>(columns), kMoneyOverflow);
  // 12.5 in 6 columns becomes "1250": two blanks, then 1, 2, 5, 0.
  std::vector<std::string> out(static_cast<size_t>(columns - static_cast<int>(text.size())));
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      out.push_back(capitals ? kCapitals[c - '0'] : std::string(1, c));
    } else {
      out.push_back(capitals ? std::string() : std::string(1, c));
    }
  }
  return out;
}

}  // namespace cashgate
