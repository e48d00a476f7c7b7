#include "cashgate/controls/ip_field.h"

#include <QKeyEvent>

#include "platform/gui/beep.h"

namespace cashgate {

IpField::IpField(QWidget* parent) : QLineEdit(parent) {
  setFrame(false);
  setAlignment(Qt::AlignCenter);
  setMaxLength(3);
  setContextMenuPolicy(Qt::NoContextMenu);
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
  QString typed = text();
  const int from = hasSelectedText() ? selectionStart() : cursorPosition();
  typed.remove(from, selectedText().size());
  typed.insert(from, event->text());
  // A part above 255 is refused, never cut down to a byte.
  if (typed.size() > 3 || typed.toInt() > 255) {
    platform::beep();
    return;
  }
  QLineEdit::keyPressEvent(event);
  // A full field hands the typing on to the next one.
  if (cursorPosition() == 3) enter(next, false);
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
             event->matches(QKeySequence::SelectAll)) {
    QLineEdit::keyPressEvent(event);
  } else if (event->text().isEmpty() || !event->text().at(0).isPrint()) {
    // Tab, arrows up and down, Escape and the like belong to the window.
    event->ignore();
  }
  // Any other character is dropped.
}

}  // namespace cashgate
