/*
 * Masks password characters as they are typed and unmasks them on request. keyPressEvent filters
 * each key and inserts the masked character; typedPassword reads the text back through
 * EncodePassword. Input methods, drops and the context menu are shut off because their text would
 * arrive unmasked.
 */
#include "cashgate/transfer/password_edit.h"

#include <QContextMenuEvent>
#include <QKeyEvent>

#include "platform/core/trim.h"

namespace cashgate {

// '1' (0x31) becomes '9' (0x39) and '2' becomes ':', so a typed "12" is held as "9:".
std::string EncodePassword(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(c ^ 8);
  return out;
}

TPasswordEdit::TPasswordEdit(QWidget* parent) : TKxEdit(parent) {
  setPasswordChar('*');
  setAttribute(Qt::WA_InputMethodEnabled, false);
  setAcceptDrops(false);
}

std::string TPasswordEdit::typedPassword() const {
  return EncodePassword(platform::Trim(text().toStdString()));
}

// Compares code points, so full-width digits are refused.
bool TPasswordEdit::accepts(QChar c) const {
  if (c >= u'0' && c <= u'9') return true;
  return lettersAllowed_ && ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'));
}

void TPasswordEdit::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
      TKxEdit::keyPressEvent(event);
      return;
    default:
      break;
  }
  const QString typed = event->text();
  const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  if (plain && typed.size() == 1 && accepts(typed.front()) && !isReadOnly()) {
    insert(QString(QChar(typed.front().unicode() ^ 8)));
  }
  // Accepted even when nothing was inserted, so a refused key doesn't travel on to the parent.
  event->accept();
}

void TPasswordEdit::inputMethodEvent(QInputMethodEvent* event) { event->accept(); }

void TPasswordEdit::contextMenuEvent(QContextMenuEvent* event) { event->accept(); }

}  // namespace cashgate
