#include "cashgate/transfer/amount_edit.h"

#include <QRegularExpressionValidator>
#include <QTimer>

#include "platform/core/format_float.h"

namespace cashgate {

std::string Hundredths(double amount) { return platform::FormatFloat("0", amount * 100); }

std::string SentAmount(double amount) {
  // Made from the hundredths sent, so that the two never differ by a rounding.
  std::string text = Hundredths(amount);
  if (text.size() < 3) text.insert(0, 3 - text.size(), '0');
  text.insert(text.size() - 2, ".");
  return text;
}

TAmountEdit::TAmountEdit(QWidget* parent) : TKxNumericEdit(parent) {
  SetIntegersOnly(false);
  // Pasted or dropped text keeps to the same rule as typed text.
  setValidator(new QRegularExpressionValidator(QRegularExpression(R"([+-]?\d*(\.\d{0,2})?)"), this));
}

bool TAmountEdit::IsValidChar(QChar key) const {
  if (!TKxNumericEdit::IsValidChar(key)) return false;
  const bool typing = key == u'.' || (key >= u'0' && key <= u'9');
  if (!typing || hasSelectedText()) return true;
  const QString content = text();
  const int point = content.indexOf(u'.');
  const int caret = cursorPosition();
  if (point < 0 || caret <= point) return true;
  // Behind the point: no second point, no third decimal.
  return key != u'.' && content.size() - point - 1 < 2;
}

void TAmountEdit::focusInEvent(QFocusEvent* event) {
  TKxNumericEdit::focusInEvent(event);
  if (TextToValue() > 0) {
    // After the focus change has placed the caret.
    QTimer::singleShot(0, this, [this] { selectAll(); });
  } else {
    clear();
  }
}

}  // namespace cashgate
