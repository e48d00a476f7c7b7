/*
 * Keeps the colour and font its controls may take, passing changes down to them, and lays out its
 * aligned children at each resize. Keys go to the controls in turn until one takes them; leftover
 * keys go to QWidget's handler, bypassing QDialog's own Enter and Escape handling.
 */
#include "platform/gui/form.h"

#include <QKeyEvent>

#include "platform/gui/control.h"
#include "platform/gui/system_colours.h"

namespace platform {

Form::Form(QWidget* parent) : QDialog(parent) { applyColour(); }

void Form::setColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  applyColour();
  Control::passLookToChildren(*this);
}

void Form::setTextFont(const CanvasFont& font) {
  if (font == font_) return;
  font_ = font;
  Control::passLookToChildren(*this);
}

void Form::realign() {
  if (aligning_) return;
  aligning_ = true;
  alignChildControls(*this, TRect{0, 0, width(), height()});
  aligning_ = false;
}

void Form::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  realign();
}

void Form::applyColour() {
  QPalette look = palette();
  look.setColor(QPalette::Window, toQColor(color_));
  setPalette(look);
}

void Form::setModalResult(int result) {
  modalResult_ = result;
  // The result is stored in either case, but done() runs only for a modal form; mrNone just resets
  // the value.
  if (result != mrNone && isModal()) done(result);
}

bool Form::offerDialogKey(int key) {
  for (Control* control : findChildren<Control*>())
    if (control->dialogKey(key)) return true;
  return false;
}

bool Form::offerDialogChar(QChar key) {
  for (Control* control : findChildren<Control*>())
    if (control->dialogChar(key)) return true;
  return false;
}

void Form::keyPressEvent(QKeyEvent* event) {
  // Dropping the keypad flag lets the keypad's Enter and digits count as unmodified.
  const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
  const int key = event->key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
    // Enter and Escape are only dialog keys without Shift, Ctrl or Alt;
    // unlike a plain dialog, Escape closes nothing unless a control takes it.
    if (modifiers == Qt::NoModifier) offerDialogKey(key == Qt::Key_Enter ? Qt::Key_Return : key);
    // Accepted even when no control took the key, so it does not travel on to a parent widget.
    event->accept();
    return;
  }
  const QString text = event->text();
  // Alt and Shift may accompany an accelerator; with Ctrl held the character is not offered.
  if (text.size() == 1 && text[0].isPrint() && (modifiers & ~(Qt::AltModifier | Qt::ShiftModifier)) == 0 &&
      offerDialogChar(text[0])) {
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

Form* parentForm(QWidget* widget) { return widget ? qobject_cast<Form*>(widget->window()) : nullptr; }

}  // namespace platform
