#pragma once
// The amount edits of the transfer window: a number with at most two
// decimals (a further point or a third decimal cannot be typed, nor pasted),
// its text selected on entry when it holds an amount, cleared otherwise.
#include <string>

#include "controls/numeric_edit.h"

namespace cashgate {

// The amount in whole hundredths as the fund server takes it: 12.34 is
// "1234", 0.29 is "29" (rounded, never cut).
std::string Hundredths(double amount);

class TAmountEdit : public TKxNumericEdit {
  Q_OBJECT
 public:
  explicit TAmountEdit(QWidget* parent = nullptr);

  bool IsValidChar(QChar key) const override;

 protected:
  void focusInEvent(QFocusEvent* event) override;
};

}  // namespace cashgate
