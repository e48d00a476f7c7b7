#pragma once
// An edit that holds a number: a key filter, a value read from the text's
// digits, a display format, limits checked when the focus leaves, and an
// integers-only mode that never lets a fraction in.
#include <functional>
#include <string>

#include "controls/kx_edit.h"

class TKxNumericEdit : public TKxCustomEdit {
  Q_OBJECT
 public:
  explicit TKxNumericEdit(QWidget* parent = nullptr);

  bool allowBlank() const { return allowBlank_; }
  void setAllowBlank(bool value) { allowBlank_ = value; }
  bool allowZero() const { return allowZero_; }
  void setAllowZero(bool value) { allowZero_ = value; }
  double blankValue() const { return blankValue_; }
  void setBlankValue(double value) { blankValue_ = value; }
  bool checkRange() const { return checkRange_; }
  void setCheckRange(bool value) { checkRange_ = value; }
  bool integersOnly() const { return integersOnly_; }
  // Switching it on rounds the value (halves to even).
  virtual void SetIntegersOnly(bool value);
  double min() const { return min_; }
  // Raises Max with it when needed.
  virtual void SetMin(double value);
  double max() const { return max_; }
  // Lowers Min with it when needed.
  virtual void SetMax(double value);
  const std::string& displayFormat() const { return displayFormat_; }
  virtual void SetDisplayFormat(const std::string& value);

  // The text's value; an empty text gives BlankValue when blanks are allowed, else Min (shown at once).
  virtual double GetValue();
  // Shows the value through the display format; no range check.
  virtual void SetValue(double value);
  // Beyond the range of int it gives the nearer limit.
  int GetIntValue();
  void SetIntValue(int value) { SetValue(value); }
  bool modified() const { return modified_; }

  // "-" or "(" anywhere makes it negative; the digits and points make the number.
  // A text that still does not read beeps and gives 0.
  virtual double TextToValue();
  virtual std::string FormatText(double value) const;
  // Whether the character may be typed at the caret.
  virtual bool IsValidChar(QChar key) const;
  // The value within Min and Max, unless OnRangeError clears AutoCorrect: then cancelled is set and value kept.
  virtual double CheckValueRange(bool& cancelled, double value);

  static double roundHalfEven(double value);

  std::function<void(double entered, double adjusted, bool& autoCorrect)> OnRangeError;

 protected:
  virtual void DoRangeError(double entered, double adjusted, bool& autoCorrect);
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  bool allowBlank_ = false, allowZero_ = false, checkRange_ = false, integersOnly_ = true;
  double blankValue_ = 0, min_ = 0, max_ = 0, lastValue_ = 0;
  std::string displayFormat_ = "0.##;-0.##";
  bool modified_ = false;
};
