#include "controls/numeric_edit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QValidator>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/core/format_float.h"
#include "platform/core/text_to_number.h"
#include "platform/gui/beep.h"

namespace {

constexpr QChar kDecimalPoint = u'.';

// Refuses a point while only integers are allowed, so pasted or dropped
// text cannot bring a fraction in either.
class NoFractionValidator : public QValidator {
 public:
  NoFractionValidator(const bool& integersOnly, QObject* parent) : QValidator(parent), integersOnly_(integersOnly) {}
  State validate(QString& input, int&) const override {
    return integersOnly_ && input.contains(kDecimalPoint) ? Invalid : Acceptable;
  }

 private:
  const bool& integersOnly_;
};

// The edit whose deferred re-focus is running; others leaving meanwhile do not
// claim the focus back, so two edits cannot pass it to and fro for ever.
TKxNumericEdit* refocusing = nullptr;

bool isSign(QChar c) { return c == u'+' || c == u'-'; }

// Only 0 to 9: other scripts' digits are no part of a number here.
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The character a key types, as the system's edit was handed it: Ctrl with a
// letter is that letter's control character (Ctrl+A 1, Ctrl+V 22); other keys
// with Ctrl, and keys such as the arrows and Delete, type none.
std::optional<QChar> typedCharacter(const QKeyEvent& event) {
  // Ctrl with Alt is AltGr on many keyboards, which types its text.
  if ((event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier) {
    if (event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z) return QChar(event.key() - Qt::Key_A + 1);
    return std::nullopt;
  }
  const QString text = event.text();
  // The Delete key carries the character DEL under X11; like the cursor keys it types nothing.
  if (text.size() != 1 || text.front() == QChar(0x7f)) return std::nullopt;
  return text.front();
}

}  // namespace

TKxNumericEdit::TKxNumericEdit(QWidget* parent) : TKxCustomEdit(parent) {
  SetAlignment(platform::TAlignment::taRightJustify);
  setValidator(new NoFractionValidator(integersOnly_, this));
  setText(QString::fromStdString(FormatText(0)));
}

double TKxNumericEdit::roundHalfEven(double value) { return std::nearbyint(value); }

std::string TKxNumericEdit::FormatText(double value) const { return platform::FormatFloat(displayFormat_, value); }

double TKxNumericEdit::TextToValue() {
  const QString content = text();
  if (content.isEmpty()) return 0;
  const bool negative = content.contains(u'-') || content.contains(u'(');
  std::string number;
  for (QChar c : content)
    if (isDigit(c) || c == kDecimalPoint) number += static_cast<char>(c.unicode());
  if (number.empty()) return 0;
  if (negative) number.insert(number.begin(), '-');
  const std::optional<double> value = platform::TryStrToFloat(number);
  if (!value) {
    platform::beep();
    return 0;
  }
  return integersOnly_ ? roundHalfEven(*value) : *value;
}

double TKxNumericEdit::GetValue() {
  if (!text().isEmpty()) return TextToValue();
  if (allowBlank_) return blankValue_;
  setText(QString::fromStdString(FormatText(min_)));
  return TextToValue();
}

void TKxNumericEdit::SetValue(double value) {
  // A fraction set in code is rounded like one typed into an integers-only edit would be refused.
  if (integersOnly_) value = roundHalfEven(value);
  const bool fractionShown = integersOnly_ && text().contains(kDecimalPoint);
  // An empty text reads as 0, so setting 0 leaves it empty.
  if (value != TextToValue() || fractionShown)
    setText(QString::fromStdString(FormatText(value)));
}

int TKxNumericEdit::GetIntValue() {
  // A number typed beyond int's range would make the conversion undefined.
  const double rounded = roundHalfEven(GetValue());
  return static_cast<int>(std::clamp<double>(rounded, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void TKxNumericEdit::SetIntegersOnly(bool value) {
  if (value == integersOnly_) return;
  integersOnly_ = value;
  if (value) SetValue(roundHalfEven(GetValue()));
}

void TKxNumericEdit::SetMin(double value) {
  if (value == min_) return;
  min_ = value;
  if (value > max_) max_ = min_;
  update();
}

void TKxNumericEdit::SetMax(double value) {
  if (value == max_) return;
  max_ = value;
  if (value < min_) min_ = max_;
  update();
}

void TKxNumericEdit::SetDisplayFormat(const std::string& value) {
  if (value == displayFormat_) return;
  const double current = GetValue();
  displayFormat_ = value;
  setText(QString::fromStdString(FormatText(current)));
}

bool TKxNumericEdit::IsValidChar(QChar key) const {
  const bool allowed = isDigit(key) || isSign(key) || (!integersOnly_ && key == kDecimalPoint);
  const bool control = key.unicode() < 32 && key != u'\r';
  if (!allowed && !control) return false;
  const QString content = text();
  const bool selection = hasSelectedText();
  const QString selected = selectedText();
  const int start = selection ? selectionStart() : cursorPosition();
  if (key == kDecimalPoint)
    return !content.contains(kDecimalPoint) || (selection && selected.contains(kDecimalPoint));
  if (isSign(key)) {
    if (start == 0 && !content.contains(u'+') && !content.contains(u'-')) return true;
    return (selection && selected.size() == content.size()) ||
           (selection && start == 0 && (selected.contains(u'+') || selected.contains(u'-')));
  }
  return !(start == 0 && !selection && !content.isEmpty() && isSign(content.front()));
}

void TKxNumericEdit::keyPressEvent(QKeyEvent* event) {
  // Enter and Escape are the form's dialog keys (moving on, the default and
  // cancel buttons), which the system handled before any character arrived.
  const int key = event->key();
  const bool dialogKey = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
  const std::optional<QChar> typed = dialogKey ? std::nullopt : typedCharacter(*event);
  if (typed && !IsValidChar(*typed)) {
    event->accept();
    platform::beep();
    return;
  }
  TKxCustomEdit::keyPressEvent(event);
}

// An input method hands over its text in one piece; each character passes
// the key filter as if it had been typed, so letters and full-width digits stay out.
void TKxNumericEdit::inputMethodEvent(QInputMethodEvent* event) {
  const QString committed = event->commitString();
  if (committed.isEmpty()) return TKxCustomEdit::inputMethodEvent(event);
  if (event->replacementLength() != 0) {
    QInputMethodEvent replaced;
    replaced.setCommitString(QString(), event->replacementStart(), event->replacementLength());
    TKxCustomEdit::inputMethodEvent(&replaced);
  }
  bool refused = false;
  for (QChar c : committed) {
    if (!IsValidChar(c)) {
      refused = true;
      continue;
    }
    QInputMethodEvent typed;
    typed.setCommitString(QString(c));
    TKxCustomEdit::inputMethodEvent(&typed);
  }
  QInputMethodEvent preedit(event->preeditString(), event->attributes());
  TKxCustomEdit::inputMethodEvent(&preedit);
  event->accept();
  if (refused) platform::beep();
}

void TKxNumericEdit::DoRangeError(double entered, double adjusted, bool& autoCorrect) {
  if (OnRangeError) OnRangeError(entered, adjusted, autoCorrect);
}

double TKxNumericEdit::CheckValueRange(bool& cancelled, double value) {
  double result = value;
  if (min_ != max_ || checkRange_) {
    bool autoCorrect = true;
    const auto limitTo = [&](double limit) {
      DoRangeError(value, limit, autoCorrect);
      if (autoCorrect) result = limit;
      else cancelled = true;
    };
    if (value < min_) limitTo(min_);
    else if (value > max_) limitTo(max_);
  }
  if (result != lastValue_) modified_ = true;
  lastValue_ = result;
  return result;
}

void TKxNumericEdit::focusInEvent(QFocusEvent* event) {
  modified_ = false;
  lastValue_ = TextToValue();
  if (!allowBlank_) setText(QString::fromStdString(FormatText(lastValue_)));
  TKxCustomEdit::focusInEvent(event);
}

void TKxNumericEdit::focusOutEvent(QFocusEvent* event) {
  // Another window or a popup taking the focus is not leaving the edit.
  const bool leavingWindow =
      event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
  const bool blankKept = allowBlank_ && text().isEmpty();
  if (!leavingWindow && !blankKept && (!refocusing || refocusing == this)) {
    bool cancelled = false;
    const double value = CheckValueRange(cancelled, GetValue());
    if (cancelled) {
      TKxCustomEdit::focusOutEvent(event);
      QTimer::singleShot(0, this, [this] {
        refocusing = this;
        setFocus(Qt::OtherFocusReason);
        refocusing = nullptr;
      });
      return;
    }
    setText(QString::fromStdString(FormatText(value)));
  }
  TKxCustomEdit::focusOutEvent(event);
}
