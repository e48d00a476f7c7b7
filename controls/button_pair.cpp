/*
 * Turns presses on two child buttons into clicks that respect the focus of another control. The
 * event filter sees a left press before the button does and moves the focus; when the button later
 * reports its click, focusHeld decides whether the pair's handler runs. The same filter lays the
 * buttons out again when one is shown or hidden.
 */
#include "controls/button_pair.h"

#include <QEvent>
#include <QMouseEvent>

TKxButtonPair::TKxButtonPair(QWidget* parent) : platform::Control(parent) {
  setParentColor(true);
  resize(34, 21);
  main_ = CreateButton();
  alt_ = CreateButton();
  // Showing a button runs LayoutButtons through the event filter, and that touches both pointers,
  // so both buttons must exist by now.
  main_->show();
  main_->OnClick = [this] {
    if (focusHeld() && OnButtonClick) OnButtonClick();
  };
  alt_->OnClick = [this] {
    if (focusHeld() && OnAltBtnClick) OnAltBtnClick();
  };
}

TKxControlButton* TKxButtonPair::CreateButton() {
  auto* button = new TKxControlButton(this);
  // An explicit hide keeps the button hidden when the pair is shown, which leaves the alt button
  // optional.
  button->hide();
  button->resize(17, height());
  button->installEventFilter(this);
  return button;
}

bool TKxButtonPair::takesFocus() const {
  return focusControl_ && focusControl_->focusPolicy() != Qt::NoFocus && focusControl_->isEnabled() &&
         focusControl_->isVisible();
}

bool TKxButtonPair::ButtonMouseDown() {
  if (takesFocus() && !focusControl_->hasFocus()) {
    focusControl_->setFocus(Qt::MouseFocusReason);
    // Handlers run by the focus change may send the focus elsewhere, so the outcome is read back.
    return focusControl_->hasFocus();
  }
  return true;
}

// An edit left with a value it keeps takes the focus back after the press
// (a deferred re-focus on Qt); the click is then dropped, as the press would
// have been had the focus come back at once.
bool TKxButtonPair::focusHeld() const { return !takesFocus() || focusControl_->hasFocus(); }

bool TKxButtonPair::eventFilter(QObject* watched, QEvent* event) {
  // Qt reports the second press of a quick pair as a double click, which must pass the same focus
  // check.
  const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
  if (press && (watched == main_ || watched == alt_) &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
    return !ButtonMouseDown();
  if ((event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) &&
      (watched == main_ || watched == alt_))
    LayoutButtons();
  return false;
}

int TKxButtonPair::buttonsWidth() const {
  int width = 0;
  // isHidden rather than isVisible: before the window is shown no button is visible, and the sum
  // would be 0.
  for (const TKxControlButton* button : {main_, alt_})
    if (!button->isHidden()) width += button->width();
  return width;
}

void TKxButtonPair::LayoutButtons() {
  const int h = std::max(0, height() - 1);
  int x = 0;
  for (TKxControlButton* button : {main_, alt_}) {
    // A hidden button takes no room, so with the main button hidden the alt button starts at 0.
    if (button->isHidden()) continue;
    button->setGeometry(x, 0, button->width(), h);
    x += button->width();
  }
}

void TKxButtonPair::paintTo(platform::Canvas& canvas) { canvas.fillRect({0, 0, width(), height()}, color()); }

void TKxButtonPair::resizeEvent(QResizeEvent* event) {
  platform::Control::resizeEvent(event);
  LayoutButtons();
}

void TKxButtonPair::changeEvent(QEvent* event) {
  platform::Control::changeEvent(event);
  if (event->type() == QEvent::EnabledChange) update();
}

void TKxButtonPair::SetFlat(bool value) {
  if (value == flat_) return;
  flat_ = value;
  main_->setFlat(value);
  alt_->setFlat(value);
}

void TKxButtonPair::SetFrameColor(platform::TColor value) {
  if (value == frameColor_) return;
  frameColor_ = value;
  main_->setFrameColor(value);
  alt_->setFrameColor(value);
}

void TKxButtonPair::SetColor(platform::TColor value) {
  setColor(value);
  main_->setColor(value);
  alt_->setColor(value);
}
