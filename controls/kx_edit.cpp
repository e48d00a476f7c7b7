/*
 * Turns a Qt line edit into a frameless edit whose border is drawn by look_, with optional forced
 * letter case, its own password character and a height that follows its font. Focus, hover,
 * enabled and parent changes are passed on to look_, and paintEvent draws its frame over the line
 * edit's own output. The label setters act only while look_ has a label.
 */
#include "controls/kx_edit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QStyleFactory>

namespace {

// Qt shows a password in its style's character (a large dot); the edit shows its own.
class PasswordCharStyle final : public QProxyStyle {
 public:
  // A proxy style takes ownership of its base, so a new style of the same name is created rather
  // than handing over the application's shared one.
  explicit PasswordCharStyle(QChar character)
      : QProxyStyle(QStyleFactory::create(QApplication::style()->name())), character_(character) {}
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_LineEdit_PasswordCharacter) return character_.unicode();
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }

 private:
  QChar character_;
};

}  // namespace

TKxCustomEdit::TKxCustomEdit(QWidget* parent) : QLineEdit(parent) {
  setFrame(false);
  setFont(font_.toQFont());
  resize(121, 21);
  AdjustHeight();
  SetEditMargins();
  // textEdited fires for user edits but not for setText, so the setText in applyCharCase does not
  // call back into it.
  connect(this, &QLineEdit::textEdited, this, [this] { applyCharCase(); });
}

void TKxCustomEdit::setCharCase(TEditCharCase value) {
  charCase_ = value;
  applyCharCase();
}

void TKxCustomEdit::applyCharCase() {
  if (charCase_ == ecNormal) return;
  const QString cased = charCase_ == ecUpperCase ? text().toUpper() : text().toLower();
  // Leaving unchanged text alone matters because setText clears the undo history and selection.
  if (cased == text()) return;
  // setText moves the caret to the end, so typing in the middle would jump there without this.
  const int caret = cursorPosition();
  setText(cased);
  setCursorPosition(caret);
}

void TKxCustomEdit::setPasswordChar(QChar value) {
  if (value == passwordChar_) return;
  passwordChar_ = value;
  // The custom style stays installed here; the next character set replaces it and deletes it.
  if (value.isNull()) {
    setEchoMode(QLineEdit::Normal);
    return;
  }
  // The line edit reads the character from its style when the style changes.
  QStyle* previous = style();
  auto* own = new PasswordCharStyle(value);
  // setStyle takes no ownership, so the parent link is what frees the style with the edit.
  own->setParent(this);
  setStyle(own);
  // Deleted only after setStyle has switched away from it, and only if it is this edit's own kind;
  // the first style found here may be the application's.
  if (dynamic_cast<PasswordCharStyle*>(previous)) delete previous;
  setEchoMode(QLineEdit::Password);
}

void TKxCustomEdit::SetLabelPosition(TLabelPosition value) {
  // placeLabel takes position and spacing together, so each of the two setters passes the label's
  // current value for the other.
  if (TBoundLabel* label = look_.label()) look_.placeLabel(value, label->spacing());
}

void TKxCustomEdit::setLabelSpacing(int value) {
  if (TBoundLabel* label = look_.label()) look_.placeLabel(label->position(), value);
}

void TKxCustomEdit::setLabelVisible(bool value) {
  if (TBoundLabel* label = look_.label()) label->setLabelVisible(value);
}

void TKxCustomEdit::setLabelFont(const platform::CanvasFont& font) {
  if (TBoundLabel* label = look_.label()) label->setLabelFont(font);
}

void TKxCustomEdit::setTransparent(bool value) {
  if (TBoundLabel* label = look_.label()) label->setTransparent(value);
}

void TKxCustomEdit::SetAlignment(platform::TAlignment value) {
  // Centred alignment is not kept: whatever is not right-justified becomes left.
  alignment_ = value == platform::TAlignment::taRightJustify ? value : platform::TAlignment::taLeftJustify;
  setAlignment((alignment_ == platform::TAlignment::taRightJustify ? Qt::AlignRight : Qt::AlignLeft) |
               Qt::AlignVCenter);
  SetEditMargins();
}

void TKxCustomEdit::setTextFont(const platform::CanvasFont& font) {
  font_ = font;
  setFont(font.toQFont());
  AdjustHeight();
  SetEditMargins();
}

void TKxCustomEdit::setAutoSize(bool value) {
  if (value == autoSize_) return;
  autoSize_ = value;
  // Switching auto-size off keeps the present height, as AdjustHeight then does nothing.
  AdjustHeight();
}

void TKxCustomEdit::AdjustHeight() {
  // Measured from font_, so font_ must be set before the call. A line height of 13 gives 21.
  if (autoSize_) resize(width(), font_.lineHeight() + 8);
}

void TKxCustomEdit::SetEditMargins() { setTextMargins(2, 2, 2, 2); }

void TKxCustomEdit::UpdateFrameState(int kind, bool value) {
  // Kind 0 is focus; other values mean hover.
  if (kind == 0) look_.setFocused(value);
  else look_.setMouseOver(value);
}

void TKxCustomEdit::DoMouseEnter() {
  if (OnMouseEnter) OnMouseEnter();
}

void TKxCustomEdit::DoMouseLeave() {
  if (OnMouseLeave) OnMouseLeave();
}

void TKxCustomEdit::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  look_.paintFrame();
}

void TKxCustomEdit::keyPressEvent(QKeyEvent* event) {
  // Enter is consumed before the line edit sees it, so returnPressed is not emitted when it acts
  // as Tab.
  if (tabOnEnter_ && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
    event->accept();
    focusNextChild();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void TKxCustomEdit::focusInEvent(QFocusEvent* event) {
  UpdateFrameState(0, true);
  QLineEdit::focusInEvent(event);
}

void TKxCustomEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  UpdateFrameState(0, false);
}

void TKxCustomEdit::enterEvent(QEnterEvent* event) {
  QLineEdit::enterEvent(event);
  UpdateFrameState(1, true);
  // Runs after the frame state is updated, so the handler already finds the edit in its hover
  // state.
  DoMouseEnter();
}

void TKxCustomEdit::leaveEvent(QEvent* event) {
  QLineEdit::leaveEvent(event);
  UpdateFrameState(1, false);
  DoMouseLeave();
}

// A form sets the size it was designed with before showing the edit; the
// system sized the edit to its font when the window was made, so here too.
bool TKxCustomEdit::event(QEvent* event) {
  if (event->type() == QEvent::Polish) AdjustHeight();
  return QLineEdit::event(event);
}

void TKxCustomEdit::changeEvent(QEvent* event) {
  QLineEdit::changeEvent(event);
  if (event->type() == QEvent::EnabledChange) look_.UpdateColors();
  else if (event->type() == QEvent::ParentChange) look_.parentChanged();
}
