/*
 * Puts a TKxButtonPair inside the frame of an edit and keeps the text clear of it through the text
 * margins. Mouse clicks reported by the pair and shortcuts caught in keyPressEvent meet in
 * ButtonClick and AltBtnClick, which call the public handlers if set. Size, font, direction and
 * button changes lead to LayoutButtons, which places the pair and then renews the margins. While
 * allowKeyEdit_ is off, the input handlers stop typing, pasting and cutting but let other events
 * through to the base class.
 */
#include "controls/button_edit.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

#include "controls/control_helpers.h"
#include "platform/gui/beep.h"
#include "platform/gui/edit_menu_command.h"

TKxCustomButtonEdit::TKxCustomButtonEdit(QWidget* parent) : TKxCustomEdit(parent), pair_(new TKxButtonPair(this)) {
  flatButtonColor_ = color();
  pair_->SetColor(color());
  pair_->setFocusControl(this);
  pair_->setCursor(Qt::ArrowCursor);
  pair_->OnButtonClick = [this] { ButtonClick(); };
  pair_->OnAltBtnClick = [this] { AltBtnClick(); };
  // The glyphs are set directly because SetKind would return early: both kind fields already hold
  // bkLookup.
  for (int index : {AltButton, MainButton}) {
    GetButton(index)->setGlyph(ButtonKindGlyph(bkLookup));
    GetButton(index)->setNumGlyphs(1);
  }
  resize(121, height());
  LayoutButtons();
}

TKxControlButton* TKxCustomButtonEdit::GetButton(int index) const {
  return index == AltButton ? pair_->altButton() : pair_->mainButton();
}

// Drops follow the same switch, since dropped text would change the edit without a key press.
void TKxCustomButtonEdit::setAllowKeyEdit(bool value) {
  allowKeyEdit_ = value;
  setAcceptDrops(value);
}

void TKxCustomButtonEdit::SetKind(int index, TButtonKind kind) {
  TButtonKind& field = index == AltButton ? altKind_ : mainKind_;
  if (kind == field) return;
  field = kind;
  // bkCustom only records the kind; the button keeps the glyph it has.
  if (kind == bkCustom) return;
  TKxControlButton* button = GetButton(index);
  button->setGlyph(ButtonKindGlyph(kind));
  button->setNumGlyphs(1);
  button->setStyle(cbsNone);
}

void TKxCustomButtonEdit::SetGlyph(int index, const QImage& glyph) {
  GetButton(index)->setGlyph(glyph);
  (index == AltButton ? altKind_ : mainKind_) = bkCustom;
}

void TKxCustomButtonEdit::SetShortCut(int index, platform::TShortCut value) {
  (index == AltButton ? altShortCut_ : mainShortCut_) = value;
}

void TKxCustomButtonEdit::SetVisible(int index, bool value) {
  GetButton(index)->setVisible(value);
  LayoutButtons();
}

void TKxCustomButtonEdit::SetWidth(int index, int value) {
  GetButton(index)->resize(value, GetButton(index)->height());
  // The pair first moves the alt button to the main button's new end; the edit's own layout then
  // fits the pair and the margin to the new total width.
  pair_->LayoutButtons();
  LayoutButtons();
}

void TKxCustomButtonEdit::LayoutButtons() {
  // The resize below can come back here through resizeEvent; the flag ends that inner call, and
  // the outer one finishes with the new height.
  if (layingOut_) return;
  layingOut_ = true;
  const int minimum = GetFontLineHeight(textFont());
  if (height() < minimum) resize(width(), minimum);
  // The system's edit keeps a two-pixel border outside the buttons; ours is the frame ring.
  const int pairWidth = pair_->buttonsWidth();
  // With a width of 121 and one 17-pixel button the pair starts at 121 - 17 - 2 = 102 and ends two
  // pixels before the edge.
  pair_->setGeometry(isRightToLeft() ? 2 : width() - pairWidth - 2, 2, pairWidth, height() - 4);
  SetEditMargins();
  update();
  layingOut_ = false;
}

// The wide margin is on the buttons' side: the right, or the left in a right-to-left edit.
void TKxCustomButtonEdit::SetEditMargins() {
  // One 17-pixel button gives 17 + 2 + 2 = 21: two pixels of frame outside the pair and two
  // between it and the text.
  const int beside = pair_ ? pair_->buttonsWidth() + 2 + 2 : 2;
  if (isRightToLeft()) setTextMargins(beside, 2, 2, 2);
  else setTextMargins(2, 2, beside, 2);
}

void TKxCustomButtonEdit::SetAlignment(platform::TAlignment value) {
  TKxCustomEdit::SetAlignment(value);
  SetEditMargins();
}

void TKxCustomButtonEdit::setColor(platform::TColor value) {
  TKxCustomEdit::setColor(value);
  // A flat colour set earlier is overwritten here, so setFlatButtonColor has to come after
  // setColor.
  flatButtonColor_ = value;
  pair_->SetColor(value);
}

void TKxCustomButtonEdit::setFrameColor(platform::TColor value) {
  pair_->SetFrameColor(value);
  TKxCustomEdit::setFrameColor(value);
}

void TKxCustomButtonEdit::UpdateFrameState(int kind, bool value) {
  TKxCustomEdit::UpdateFrameState(kind, value);
  // The flat colour shows while the frame state is on or the edit has the focus.
  // setFlatButtonColor only stores its value, so it reaches the pair at the next call of this
  // method.
  pair_->SetColor(value || hasFocus() ? flatButtonColor_ : color());
}

void TKxCustomButtonEdit::ButtonClick() {
  if (OnButtonClick) OnButtonClick();
}

void TKxCustomButtonEdit::AltBtnClick() {
  if (OnAltBtnClick) OnAltBtnClick();
}

int TKxCustomButtonEdit::buttonForShortCut(platform::TShortCut shortCut) const {
  // An unset shortcut is 0, as the alt button's is at first, so a 0 key must not be compared. As a
  // result 0 means no button, because the indexes are 1 and 2.
  if (shortCut == 0) return 0;
  for (int index : {MainButton, AltButton}) {
    const TKxControlButton* button = GetButton(index);
    if (!button->isHidden() && button->isEnabled() && shortCut == GetShortCut(index)) return index;
  }
  return 0;
}

bool TKxCustomButtonEdit::clickByShortCut(platform::TShortCut shortCut) {
  switch (buttonForShortCut(shortCut)) {
    case MainButton:
      ButtonClick();
      return true;
    case AltButton:
      AltBtnClick();
      return true;
    default:
      return false;
  }
}

// The edit's own shortcuts come before the window's (a label's Alt accelerator, a button's),
// as the focused control saw its keys first on the system this was written for.
bool TKxCustomButtonEdit::event(QEvent* event) {
  // Accepting the override only claims the key; Qt then delivers it as an ordinary key press, and
  // keyPressEvent does the click.
  if (event->type() == QEvent::ShortcutOverride &&
      buttonForShortCut(platform::shortCutFromKeyEvent(*static_cast<QKeyEvent*>(event)))) {
    event->accept();
    return true;
  }
  return TKxCustomEdit::event(event);
}

void TKxCustomButtonEdit::refuse(QEvent* event) {
  event->accept();
  platform::beep();
}

void TKxCustomButtonEdit::keyPressEvent(QKeyEvent* event) {
  // Tested before the shortcuts, so with typing off Delete is refused even if a button has it as
  // its shortcut. Backspace is tested after them and can still click a button.
  if (!allowKeyEdit_ && event->key() == Qt::Key_Delete) return refuse(event);
  if (clickByShortCut(platform::shortCutFromKeyEvent(*event))) {
    event->accept();
    return;
  }
  if (!allowKeyEdit_) {
    // Enter (13) and Escape (27) lie below 32 and go on to the base class, as does Ctrl+C because
    // of its modifier.
    const bool typing = !event->text().isEmpty() && event->text().at(0).unicode() >= 32 &&
                        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (typing || event->key() == Qt::Key_Backspace || event->matches(QKeySequence::Paste) ||
        event->matches(QKeySequence::Cut))
      return refuse(event);
  }
  TKxCustomEdit::keyPressEvent(event);
}

void TKxCustomButtonEdit::inputMethodEvent(QInputMethodEvent* event) {
  // Only committed text is refused; an event that merely updates a composition still reaches the
  // base class.
  if (!allowKeyEdit_ && !event->commitString().isEmpty()) return refuse(event);
  TKxCustomEdit::inputMethodEvent(event);
}

void TKxCustomButtonEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  if (!allowKeyEdit_)
    for (QAction* action : menu->actions())
      if (platform::editMenuCommand(*action) != platform::EditMenuCommand::Other) action->setEnabled(false);
  // popup returns at once and the caller owns the standard menu, so the menu has to delete itself
  // when it closes.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

// The middle button pastes the selection where the system has one (X11).
void TKxCustomButtonEdit::mouseReleaseEvent(QMouseEvent* event) {
  if (!allowKeyEdit_ && event->button() == Qt::MiddleButton) return event->accept();
  TKxCustomEdit::mouseReleaseEvent(event);
}

void TKxCustomButtonEdit::resizeEvent(QResizeEvent* event) {
  TKxCustomEdit::resizeEvent(event);
  LayoutButtons();
}

void TKxCustomButtonEdit::changeEvent(QEvent* event) {
  TKxCustomEdit::changeEvent(event);
  if (event->type() == QEvent::EnabledChange) {
    // An explicitly disabled child stays disabled when its parent is enabled again, so this must
    // run for both directions of the change.
    pair_->setEnabled(isEnabled());
    pair_->SetColor(color());
  } else if (event->type() == QEvent::FontChange || event->type() == QEvent::LayoutDirectionChange) {
    LayoutButtons();
  }
}
