#pragma once
// The amount edits of the transfer window: a number with at most two
// decimals (a further point or a third decimal cannot be typed, nor pasted),
// its text selected on entry when it holds an amount, cleared otherwise. An
// amount longer than the fund server takes is kept whole, for the page to
// refuse: cutting it would change the amount.
#include <string>

#include "controls/numeric_edit.h"

namespace cashgate {

// The amount in whole hundredths as the fund server takes it: 12.34 is
// "1234", 0.29 is "29" (rounded, never cut).
std::string Hundredths(double amount);
// The amount above zero as it is sent, with two decimals: 12.5 is "12.50".
std::string SentAmount(double amount);

class TAmountEdit : public TKxNumericEdit {
  Q_OBJECT
 public:
  explicit TAmountEdit(QWidget* parent = nullptr);

  bool IsValidChar(QChar key) const override;

  // The most digits an amount may have.
  int Longest() const { return longest_; }
  void SetLongest(int longest) { longest_ = longest; }
  // More digits than Longest in the value: a sign, the point, leading zeros
  // and zeros ending the decimals write no digit of it.
  bool TooLong() const;

 protected:
  void focusInEvent(QFocusEvent* event) override;

 private:
  int longest_ = 12;
};

}  // namespace cashgate
