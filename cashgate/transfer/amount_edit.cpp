#include "cashgate/transfer/amount_edit.h"

#include <QRegularExpressionValidator>
#include <QTimer>

#include "platform/core/format_float.h"

namespace cashgate {
namespace {

int digitsOfValue(const QString& amount) {
  QString whole = amount.trimmed();
  if (whole.startsWith(u'+') || whole.startsWith(u'-')) whole.remove(0, 1);
  const qsizetype point = whole.indexOf(u'.');
  QString decimals = point < 0 ? QString() : whole.mid(point + 1);
  if (point >= 0) whole.truncate(point);
  while (whole.startsWith(u'0')) whole.remove(0, 1);
  while (decimals.endsWith(u'0')) decimals.chop(1);
  return static_cast<int>(whole.size() + decimals.size());
}

}  // namespace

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

bool TAmountEdit::TooLong() const { return digitsOfValue(text()) > longest_; }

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
