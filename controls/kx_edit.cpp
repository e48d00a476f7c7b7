#include "controls/kx_edit.h"

#include <QKeyEvent>

TKxCustomEdit::TKxCustomEdit(QWidget* parent) : QLineEdit(parent) {
  setFrame(false);
  setFont(font_.toQFont());
  resize(121, 21);
  SetEditMargins();
  label_ = new TBoundLabel(this, TBoundLabel::LeftPlacement::Centred);
}

TKxCustomEdit::~TKxCustomEdit() {
  if (frameController_) frameController_->RemoveControl(this);
  delete label_;
}

std::string TKxCustomEdit::caption() const { return label_ ? label_->caption() : std::string(); }

void TKxCustomEdit::setCaption(const std::string& value) {
  if (label_) label_->setCaption(value);
}

void TKxCustomEdit::SetLabelPosition(TLabelPosition value) {
  if (label_) label_->place(value, label_->spacing());
}

void TKxCustomEdit::setLabelSpacing(int value) {
  if (label_) label_->place(label_->position(), value);
}

void TKxCustomEdit::setLabelVisible(bool value) {
  if (label_) label_->setLabelVisible(value);
}

void TKxCustomEdit::SetAlignment(platform::TAlignment value) {
  alignment_ = value == platform::TAlignment::taRightJustify ? value : platform::TAlignment::taLeftJustify;
  setAlignment((alignment_ == platform::TAlignment::taRightJustify ? Qt::AlignRight : Qt::AlignLeft) |
               Qt::AlignVCenter);
  SetEditMargins();
}

void TKxCustomEdit::setTextFont(const platform::CanvasFont& font) {
  font_ = font;
  setFont(font.toQFont());
  SetEditMargins();
}

void TKxCustomEdit::setFrameController(TKxFrameController* controller) {
  if (controller == frameController_) return;
  if (frameController_) frameController_->RemoveControl(this);
  frameController_ = controller;
  if (controller) controller->AddControl(this);
}

void TKxCustomEdit::SetEditMargins() { setTextMargins(2, 2, 2, 2); }

void TKxCustomEdit::UpdateFrameState(int kind, bool value) {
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
  DoMouseEnter();
}

void TKxCustomEdit::leaveEvent(QEvent* event) {
  QLineEdit::leaveEvent(event);
  UpdateFrameState(1, false);
  DoMouseLeave();
}

void TKxCustomEdit::changeEvent(QEvent* event) {
  QLineEdit::changeEvent(event);
  if (event->type() == QEvent::EnabledChange) look_.UpdateColors();
}
