#include "cashgate/controls/ip_field.h"

#include <QKeyEvent>
#include <QValidator>

#include "platform/gui/beep.h"

namespace cashgate {
namespace {

// Every change of the text, whichever way it came, is checked here: a field
// holds nothing or up to three digits of at most 255. A refused change is
// undone whole, so the field never shows what it could not store.
class FieldValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int&) const override {
    if (input.size() > 3) return Invalid;
    for (QChar c : input) {
      if (c < u'0' || c > u'9') return Invalid;
    }
    return input.isEmpty() || input.toInt() <= 255 ? Acceptable : Invalid;
  }
};

}  // namespace

IpField::IpField(QWidget* parent) : QLineEdit(parent) {
  setFrame(false);
  setAlignment(Qt::AlignCenter);
  setValidator(new FieldValidator(this));
  setContextMenuPolicy(Qt::NoContextMenu);
  connect(this, &QLineEdit::inputRejected, this, [] { platform::beep(); });
}

int IpField::value() const { return text().isEmpty() ? 0 : text().toInt(); }

void IpField::enter(IpField* field, bool atEnd) {
  if (!field) return;
  field->setFocus(Qt::OtherFocusReason);
  if (atEnd) {
    field->end(false);
  } else {
    field->selectAll();
  }
}

void IpField::typeDigit(QKeyEvent* event) {
  // A part above 255 is refused by the check, never cut down to a byte.
  const QString before = text();
  QLineEdit::keyPressEvent(event);
  // A full field hands the typing on to the next one.
  if (text() != before && cursorPosition() == 3) enter(next, false);
}

void IpField::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const bool noSelection = !hasSelectedText();
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    event->accept();
    focusNextChild();
  } else if (key >= Qt::Key_0 && key <= Qt::Key_9 && !(event->modifiers() & Qt::ControlModifier)) {
    typeDigit(event);
  } else if (key == Qt::Key_Period || key == Qt::Key_Space) {
    if (!text().isEmpty()) enter(next, false);
  } else if (key == Qt::Key_Left && noSelection && cursorPosition() == 0 && previous) {
    enter(previous, true);
  } else if (key == Qt::Key_Right && noSelection && cursorPosition() == text().size() && next) {
    enter(next, false);
  } else if (key == Qt::Key_Backspace && noSelection && cursorPosition() == 0 && previous) {
    enter(previous, true);
    previous->backspace();
  } else if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Home || key == Qt::Key_End ||
             key == Qt::Key_Backspace || key == Qt::Key_Delete || event->matches(QKeySequence::Copy) ||
             event->matches(QKeySequence::Cut) || event->matches(QKeySequence::Paste) ||
             event->matches(QKeySequence::SelectAll)) {
    QLineEdit::keyPressEvent(event);
  } else if (event->text().isEmpty() || !event->text().at(0).isPrint()) {
    // Tab, arrows up and down, Escape and the like belong to the window.
    event->ignore();
  }
  // Any other character is dropped.
}

}  // namespace cashgate
