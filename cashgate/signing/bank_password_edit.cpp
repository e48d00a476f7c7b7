/*
 * Keeps the typed digits in password_ and lets the edit show nothing but stars made from them. A
 * key press changes password_ first, then showStars redraws the whole text, so the digits are
 * never rebuilt from what the edit shows. Star and digit positions match, which lets a selection
 * in the edit name the digits to remove.
 */
#include "cashgate/signing/bank_password_edit.h"

#include <QKeyEvent>

namespace cashgate {
namespace {

constexpr int kLongest = 6;

}  // namespace

TBankPasswordEdit::TBankPasswordEdit(QWidget* parent) : TKxEdit(parent), password_(kLongest) {
  setMaxLength(kLongest);
  setAcceptDrops(false);
  setAttribute(Qt::WA_InputMethodEnabled, false);
}

void TBankPasswordEdit::ClearPassword() {
  password_.Clear();
  showStars();
}

void TBankPasswordEdit::keyPressEvent(QKeyEvent* event) {
  const QString typed = event->text();
  // Read before any change, because the setText in showStars drops the selection.
  const bool selection = hasSelectedText();
  if (event->key() == Qt::Key_Backspace) {
    // With the stars "******" over 123456 and the second and third selected, Delete below calls
    // Remove(1, 2) and leaves 1456.
    password_.Backspace(selection);
    showStars();
  } else if (event->key() == Qt::Key_Delete) {
    // Only a selection goes: the caret stands at the end.
    if (selection) password_.Remove(static_cast<size_t>(selectionStart()), static_cast<size_t>(selectedText().size()));
    showStars();
  } else if (typed.size() == 1 && typed[0].isDigit() && typed[0].unicode() < 128 &&
             !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    // isDigit also accepts digits of other scripts, so the test for codes below 128 keeps the cast
    // to char from losing bits.
    password_.Type(static_cast<char>(typed[0].unicode()), selection);
    showStars();
  } else if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab || event->key() == Qt::Key_Return ||
             event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape) {
    // These keys belong to the form (focus, confirm, cancel), so the base class handles them and
    // decides whether they are accepted.
    TKxEdit::keyPressEvent(event);
    return;
  } else if (event->matches(QKeySequence::SelectAll)) {
    selectAll();
  }
  // Everything else (letters, pasting, cutting, undoing, moving the caret) is dropped.
  event->accept();
}

void TBankPasswordEdit::keyReleaseEvent(QKeyEvent* event) {
  TKxEdit::keyReleaseEvent(event);
  // A selection is left standing so that the next Delete or Backspace can act on it.
  if (!hasSelectedText()) end(false);
}

void TBankPasswordEdit::mouseReleaseEvent(QMouseEvent* event) {
  TKxEdit::mouseReleaseEvent(event);
  if (!hasSelectedText()) end(false);
}

void TBankPasswordEdit::inputMethodEvent(QInputMethodEvent* event) { event->ignore(); }

void TBankPasswordEdit::dragEnterEvent(QDragEnterEvent* event) { event->ignore(); }

// No menu: it would offer pasting and cutting past the hidden password.
void TBankPasswordEdit::contextMenuEvent(QContextMenuEvent* event) { event->accept(); }

void TBankPasswordEdit::showStars() {
  setText(QString::fromStdString(password_.Shown()));
  end(false);
}

}  // namespace cashgate
