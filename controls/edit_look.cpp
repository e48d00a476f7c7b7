/*
 * Holds the colours, frame and label of an owner widget and repaints it when one of them changes.
 * Three colours are stored by state, and UpdateColors picks the one to show, passing it through
 * setColor with updatingColors_ set so that it is not taken for a new normal colour. Colours from
 * outside or from the parent go through followNormalColor instead. The owner must report its
 * focus, mouse and parent changes and call paintFrame while it paints.
 */
#include "controls/edit_look.h"

#include <QPainter>

#include "controls/frame_drawing.h"
#include "platform/gui/system_colours.h"

EditLook::EditLook(QWidget& owner, TBoundLabel::LeftPlacement leftPlacement)
    : owner_(owner), label_(new TBoundLabel(&owner, leftPlacement)) {
  // Called directly because setColor would return at once for a value equal to color_, leaving the
  // palette unset.
  applyColor(color_);
}

EditLook::~EditLook() {
  if (frameController_) frameController_->RemoveControl(&owner_);
  // The label is also the owner's child; QPointer is null if it has already gone, and deleting it
  // here takes it off the owner's list of children.
  delete label_;
}

void EditLook::setCaption(const std::string& value) {
  if (label_) label_->setCaption(value);
}

void EditLook::placeLabel(TLabelPosition position, int spacing) {
  if (label_) label_->place(position, spacing);
}

void EditLook::setFrameController(TKxFrameController* controller) {
  if (controller == frameController_) return;
  if (frameController_) frameController_->RemoveControl(&owner_);
  frameController_ = controller;
  // Joining makes the controller write its settings back through the owner's properties, so this
  // can re-enter the setters here.
  if (controller) controller->AddControl(&owner_);
}

void EditLook::applyColor(platform::TColor value) {
  color_ = value;
  QPalette palette = owner_.palette();
  palette.setColor(QPalette::Base, platform::toQColor(value));
  owner_.setPalette(palette);
  owner_.update();
}

void EditLook::setColor(platform::TColor value) {
  if (value == color_) return;
  applyColor(value);
  // The state's own recolouring keeps ParentColor on.
  if (updatingColors_) return;
  parentColor_ = false;
  followNormalColor(value);
}

void EditLook::followNormalColor(platform::TColor value) {
  // Compared before normalColor_ changes, or the link would be lost. With both white, a new grey
  // makes both grey; a yellow focus colour stays yellow.
  if (focusColor_ == normalColor_) focusColor_ = value;
  normalColor_ = value;
}

void EditLook::setParentColor(bool on) {
  if (on == parentColor_) return;
  parentColor_ = on;
  // Only switching on has an effect here: when off, parentColorChanged returns early and the last
  // colour stays.
  takeParentColor();
}

// A focused or disabled control keeps its state's colour; the parent's shows once it is back to normal.
void EditLook::parentColorChanged(platform::TColor value) {
  if (!parentColor_) return;
  followNormalColor(value);
  UpdateColors();
  owner_.update();
}

void EditLook::parentChanged() { takeParentColor(); }

void EditLook::takeParentColor() {
  if (const auto parent = platform::parentControlColor(owner_)) parentColorChanged(*parent);
}

void EditLook::setFocusColor(platform::TColor value) {
  focusColor_ = value;
  if (focused_) UpdateColors();
}

void EditLook::setDisabledColor(platform::TColor value) {
  disabledColor_ = value;
  if (!owner_.isEnabled()) UpdateColors();
}

void EditLook::setFrameColor(platform::TColor value) {
  if (value == frameColor_) return;
  frameColor_ = value;
  owner_.update();
}

void EditLook::setFrameHotColor(platform::TColor value) {
  if (value == frameHotColor_) return;
  frameHotColor_ = value;
  owner_.update();
}

void EditLook::setFrameHotTrack(bool value) {
  if (value == frameHotTrack_) return;
  frameHotTrack_ = value;
  if (value) frameSides_ = TSides::all();
  owner_.update();
}

void EditLook::setFrameSides(TSides value) {
  if (value == frameSides_) return;
  frameSides_ = value;
  owner_.update();
}

void EditLook::setFocused(bool value) {
  focused_ = value;
  // UpdateColors repaints only when the background changes, so a change of frame colour alone
  // needs its own update.
  if (frameHotTrack_) owner_.update();
  UpdateColors();
}

void EditLook::setMouseOver(bool value) {
  mouseOver_ = value;
  if (frameHotTrack_) owner_.update();
  UpdateColors();
}

void EditLook::UpdateColors() {
  updatingColors_ = true;
  setColor(!owner_.isEnabled() ? disabledColor_ : focused_ ? focusColor_ : normalColor_);
  updatingColors_ = false;
}

void EditLook::paintFrame() {
  QImage frame(owner_.size(), QImage::Format_ARGB32_Premultiplied);
  frame.fill(Qt::transparent);
  {
    platform::Canvas canvas(frame);
    DrawControlFrame(canvas, frame.width(), frame.height(), color_, isHot() ? frameHotColor_ : frameColor_,
                     frameSides_, false);
  }
  // Qt allows painting on a widget only during its paint event. Pixels the frame drawing left
  // transparent keep what the owner has already painted.
  QPainter(&owner_).drawImage(0, 0, frame);
}
