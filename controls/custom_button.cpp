/*
 * Mouse, Space, accelerator and dialog keys all lead to DoClick, which lets one click run at a
 * time, sets the form's modal result and then calls OnClick. Apart from that the button keeps
 * three looks: pressed, hot and active default. The active default follows the focus within the
 * window and decides who gets Enter. Losing the focus, being disabled or being hidden takes back a
 * press that is still open. Painting goes from background to frame to caption, each reading those
 * looks.
 */
#include "controls/custom_button.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>

#include "controls/colour_compare.h"
#include "controls/control_helpers.h"
#include "platform/gui/form.h"

using platform::Canvas;
using platform::TRect;

TKxCustomButton::TKxCustomButton(QWidget* parent) : platform::Control(parent) {
  setColor(platform::clWhite);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  resize(80, 25);
  focusWatch_ =
      connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { focusChanged(now); });
  // The shortcut works from anywhere in the window, so the focus test is made when it fires.
  accelerator_ = new QShortcut(this);
  accelerator_->setContext(Qt::WindowShortcut);
  connect(accelerator_, &QShortcut::activated, this, [this] {
    if (canFocus()) DoClick();
  });
}

void TKxCustomButton::captionChanged() {
  // A caption of "&Save" gives Alt+S; one without a mnemonic gives an empty key, which leaves the
  // shortcut idle.
  accelerator_->setKey(QKeySequence::mnemonic(QString::fromStdString(caption())));
  update();
}

TKxCustomButton::~TKxCustomButton() {
  // The widget base moves the focus away while it is destroyed; this part is gone by then.
  disconnect(focusWatch_);
  // The controller holds this button in its list, so it must be told before the button is gone.
  if (frameController_) frameController_->RemoveControl(this);
}

void TKxCustomButton::setAlignment(platform::TAlignment value) {
  if (value == alignment_) return;
  alignment_ = value;
  update();
}

void TKxCustomButton::setColourField(platform::TColor& field, platform::TColor value) {
  if (value == field) return;
  field = value;
  update();
}

void TKxCustomButton::setFlatButtonColor(platform::TColor value) { setColourField(flatButtonColor_, value); }
void TKxCustomButton::setFrameColor(platform::TColor value) { setColourField(frameColor_, value); }
void TKxCustomButton::setFrameHotColor(platform::TColor value) { setColourField(frameHotColor_, value); }

void TKxCustomButton::setFrameHotTrack(bool value) {
  if (value == frameHotTrack_) return;
  frameHotTrack_ = value;
  update();
}

void TKxCustomButton::setTransparent(bool value) {
  if (value == transparent_) return;
  transparent_ = value;
  // Qt paints what lies behind a widget only when the widget does not claim to be opaque, so the
  // attribute has to follow the property.
  setAttribute(Qt::WA_OpaquePaintEvent, !value);
  update();
}

void TKxCustomButton::setRoundStyle(bool value) {
  if (value == roundStyle_) return;
  roundStyle_ = value;
  platform::realignParentOf(*this);
  update();
}

void TKxCustomButton::setDefault(bool value) {
  if (value == default_) return;
  default_ = value;
  // The form re-evaluates which button is the active default.
  updateActiveDefault(window()->focusWidget());
}

void TKxCustomButton::setFrameController(TKxFrameController* controller) {
  if (controller == frameController_) return;
  // The old controller lets go before the new one takes over, so the button is in one list at a
  // time. Null just detaches it.
  if (frameController_) frameController_->RemoveControl(this);
  frameController_ = controller;
  if (controller) controller->AddControl(this);
}

void TKxCustomButton::focusChanged(QWidget* now) {
  // A null widget means the application lost the focus, and another window's focus says nothing
  // about this one; in both cases the default stays as it was.
  if (now && now->window() == window()) updateActiveDefault(now);
}

void TKxCustomButton::updateActiveDefault(QWidget* focused) {
  // Check boxes and radio buttons are not push buttons: Enter on them still goes to the Default.
  const bool pushButton = qobject_cast<TKxCustomButton*>(focused) || qobject_cast<QPushButton*>(focused);
  // A focused push button takes Enter for itself, Default or not, and the Default gets it back
  // once the focus is on something else, such as an edit.
  const bool active = pushButton ? focused == this : default_;
  if (active == activeDefault_) return;
  activeDefault_ = active;
  update();
}

// Qt shows a widget again after every hide, where the system created its
// window once; a button shown again must not take Enter from a focused one.
void TKxCustomButton::showEvent(QShowEvent* event) {
  platform::Control::showEvent(event);
  updateActiveDefault(window()->focusWidget());
}

void TKxCustomButton::click() {
  // The result is set before the handler runs, so OnClick can still change it, for example to keep
  // a dialog open.
  if (platform::Form* form = platform::parentForm(this)) form->setModalResult(modalResult_);
  if (OnClick) OnClick();
}

void TKxCustomButton::DoClick() {
  // A handler that runs an event loop can be reached by a second key or click, which is dropped
  // here. The flag is also reset when the handler throws, or the button would stay dead.
  if (clicking_) return;
  clicking_ = true;
  try {
    click();
  } catch (...) {
    clicking_ = false;
    throw;
  }
  clicking_ = false;
}

bool TKxCustomButton::dialogKey(int key) {
  // Enter belongs to the active default and not simply to the Default button, Escape to the Cancel
  // button. False tells the caller that the key was not used.
  const bool mine = (key == Qt::Key_Return && activeDefault_) || (key == Qt::Key_Escape && cancel_);
  if (!mine || !canFocus()) return false;
  DoClick();
  return true;
}

bool TKxCustomButton::dialogChar(QChar key) {
  if (!canFocus() || !platform::isAccelerator(key, caption())) return false;
  DoClick();
  return true;
}

void TKxCustomButton::RedrawPressed(bool pressed) {
  if (pressed == pressedLook_) return;
  pressedLook_ = pressed;
  update();
}

void TKxCustomButton::RedrawFocus() { update(); }

void TKxCustomButton::setHot(bool hot, bool always) {
  // Focus changes pass always, since they must repaint even when the hot state or frame tracking
  // would not ask for it.
  if (hot == hot_ && !always) return;
  hot_ = hot;
  if (frameHotTrack_ || always) update();
}

void TKxCustomButton::mouseEnterNotify() {
  setHot(true, false);
  if (OnMouseEnter) OnMouseEnter();
}

void TKxCustomButton::mouseLeaveNotify() {
  // A focused button stays hot when the mouse leaves; only losing the focus cools it.
  setHot(hasFocus(), false);
  if (OnMouseLeave) OnMouseLeave();
}

void TKxCustomButton::focusInEvent(QFocusEvent* event) {
  platform::Control::focusInEvent(event);
  setHot(true, true);
  RedrawFocus();
}

void TKxCustomButton::focusOutEvent(QFocusEvent* event) {
  platform::Control::focusOutEvent(event);
  // The Space's release goes to the control that has the focus now.
  if (spaceDown_) {
    spaceDown_ = false;
    RedrawPressed(false);
  }
  setHot(false, true);
  RedrawFocus();
}

void TKxCustomButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !isEnabled()) return;
  setFocus(Qt::MouseFocusReason);
  // The focus may be refused or moved on by a handler, and then no press begins.
  if (!hasFocus()) return;
  RedrawPressed(true);
  tracking_ = true;
}

void TKxCustomButton::mouseMoveEvent(QMouseEvent* event) {
  // Dragging out raises the button and dragging back lowers it, while tracking goes on until the
  // release.
  if (tracking_) RedrawPressed(rect().contains(event->position().toPoint()));
}

void TKxCustomButton::mouseReleaseEvent(QMouseEvent* event) {
  if (!tracking_ || event->button() != Qt::LeftButton) return;
  tracking_ = false;
  // The button is raised before the click, so it does not look pressed while a handler shows a
  // dialog.
  RedrawPressed(false);
  if (rect().contains(event->position().toPoint())) DoClick();
}

void TKxCustomButton::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space && !(event->modifiers() & Qt::AltModifier)) {
    // A held Space presses once, as its repeats are swallowed; the click waits for the release.
    // Alt+Space is left to the base class.
    if (!event->isAutoRepeat()) {
      spaceDown_ = true;
      RedrawPressed(true);
    }
    return;
  }
  platform::Control::keyPressEvent(event);
}

void TKxCustomButton::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Space || event->isAutoRepeat()) {
    platform::Control::keyReleaseEvent(event);
    return;
  }
  RedrawPressed(false);
  // A Space pressed in another control and released here has no press to finish, so it does not
  // click.
  if (spaceDown_) {
    spaceDown_ = false;
    DoClick();
  }
}

// A disabled or hidden widget is sent no mouse or Space release: a held
// press ends here instead, or the button would come back pressed.
void TKxCustomButton::endPress() {
  tracking_ = spaceDown_ = false;
  RedrawPressed(false);
}

void TKxCustomButton::changeEvent(QEvent* event) {
  platform::Control::changeEvent(event);
  if (event->type() != QEvent::EnabledChange) return;
  if (!isEnabled()) endPress();
  update();
}

void TKxCustomButton::hideEvent(QHideEvent* event) {
  platform::Control::hideEvent(event);
  endPress();
}

TRect TKxCustomButton::captionArea() const {
  // At 80 by 25 this is 5, 6, 75, 20: five pixels off each side and one more at the top.
  TRect rect = TRect{0, 0, width(), height()}.shrunk(5);
  ++rect.top;
  return rect;
}

TRect TKxCustomButton::GetCaptionRect() const { return pressedLook_ ? captionArea().moved(1, 1) : captionArea(); }

void TKxCustomButton::paintTo(Canvas& canvas) {
  PaintBackground(canvas);
  PaintFrame(canvas);
  PaintCaption(canvas);
}

void TKxCustomButton::PaintBackground(Canvas& canvas) {
  const TRect client{0, 0, width(), height()};
  // A transparent button leaves the canvas clear, so the parent shows in the corners.
  if (!transparent_ && roundStyle_) canvas.fillRect(client, GetParentColorProp(this, color()));
  canvas.verticalGradient(client.shrunk(1), color(), flatButtonColor_);
}

void TKxCustomButton::PaintFrame(Canvas& canvas) {
  // The hot colour needs tracking switched on; a button that is hot through focus alone shows it
  // too.
  const platform::TColor pen = frameHotTrack_ && hot_ ? frameHotColor_ : frameColor_;
  const TRect r{0, 0, width(), height()};
  if (!roundStyle_) {
    canvas.pen().color = pen;
    canvas.brush().style = platform::BrushStyle::Clear;
    canvas.rectangle(r);
    return;
  }
  // Each strip stops one pixel short of the corners. At 80 by 25 the top one covers x 1 to 78 in
  // row 0, so pixel 0, 0 keeps the background and the frame looks rounded.
  canvas.fillRect({r.left, r.top + 1, r.left + 1, r.bottom - 1}, pen);
  canvas.fillRect({r.left + 1, r.top, r.right - 1, r.top + 1}, pen);
  canvas.fillRect({r.right - 1, r.top + 1, r.right, r.bottom - 1}, pen);
  canvas.fillRect({r.left + 1, r.bottom - 1, r.right - 1, r.bottom}, pen);
  // One pixel inside each corner, in a colour 20 lighter per channel, softens the step between two
  // strips.
  const platform::TColor inner = LightenColor(pen, 20);
  for (const platform::TPoint p : {platform::TPoint{r.left + 1, r.top + 1}, platform::TPoint{r.right - 2, r.top + 1},
                                   platform::TPoint{r.left + 1, r.bottom - 2}, platform::TPoint{r.right - 2, r.bottom - 2}})
    canvas.setPixel(p.x, p.y, inner);
}

void TKxCustomButton::PaintCaption(Canvas& canvas) { paintCaptionIn(canvas, GetCaptionRect()); }

void TKxCustomButton::paintCaptionIn(Canvas& canvas, TRect rect) {
  canvas.brush().style = platform::BrushStyle::Clear;
  const unsigned flags = platform::dtSingleLine | platform::dtVCenter | platform::alignmentFlag(alignment_);
  if (!isEnabled()) {
    // The white copy, one pixel right and down, comes first so that the caption in the frame
    // colour lies over it and looks engraved. An enabled button keeps the canvas's font colour.
    TRect shadow = rect.moved(1, 1);
    canvas.font().color = platform::clWhite;
    canvas.drawText(shadow, caption(), flags);
    canvas.font().color = frameColor_;
  }
  canvas.drawText(rect, caption(), flags);
}
