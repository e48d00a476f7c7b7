/*
 * Turns Enter and the arrow keys into focus moves for the inputs under a root widget. applyTo sets
 * this one object as the event filter of the inputs that exist when it runs, so call it once the
 * controls are built. eventFilter then sees their events first: true swallows an event, false
 * passes it on.
 */
#include "cashgate/transfer/input_rules.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

namespace cashgate {
namespace {

bool isInput(QWidget* widget) {
  return qobject_cast<QLineEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget) ||
         qobject_cast<QComboBox*>(widget);
}

// The next or previous control of the focus chain that can take the focus.
void moveFocus(QWidget* from, bool forward) {
  QWidget* window = from->window();
  // The focus chain is a ring, so the walk ends back at the start and the focus stays where it was
  // if nothing qualifies.
  for (QWidget* next = forward ? from->nextInFocusChain() : from->previousInFocusChain(); next && next != from;
       next = forward ? next->nextInFocusChain() : next->previousInFocusChain()) {
    // isVisibleTo is false for controls on a hidden tab page, which the chain still contains.
    if (next->window() == window && next->isVisibleTo(window) && next->isEnabled() &&
        (next->focusPolicy() & Qt::TabFocus) && !next->focusProxy()) {
      next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return;
    }
  }
}

}  // namespace

void InputRules::applyTo(QWidget* root) {
  for (QWidget* widget : root->findChildren<QWidget*>()) {
    if (isInput(widget)) widget->installEventFilter(this);
  }
}

bool InputRules::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = static_cast<QWidget*>(watched);
  if (event->type() == QEvent::Wheel && qobject_cast<QComboBox*>(widget)) return true;
  if (event->type() != QEvent::KeyPress) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  // Shift is not tested, so Shift+Enter still moves forward, while Alt+F4 leaves here before the
  // F4 case.
  if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  // An open list keeps its own keys.
  if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->view()->isVisible()) return false;
  switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
    case Qt::Key_Right:
      moveFocus(widget, true);
      return true;
    case Qt::Key_Up:
    case Qt::Key_Left:
      moveFocus(widget, false);
      return true;
    case Qt::Key_F4:
      return true;
    default:
      return false;
  }
}

}  // namespace cashgate
