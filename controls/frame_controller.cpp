/*
 * Keeps one set of colour and frame settings and writes it to a list of widgets. Each setter
 * stores its value and calls PushToControls with a code, and UpdateControl turns the code into
 * writes of Qt properties found by name, so the widgets need no common base class. Between
 * BeginSettingsChange and EndSettingsChange values are only stored, and the last End sends
 * everything at once. Widgets are held by QPointer, so one that is destroyed leaves a null entry
 * that is skipped.
 */
#include "controls/frame_controller.h"

#include <QMetaProperty>
#include <algorithm>

namespace {

// A control without a property of this name is passed over, so widgets with different sets of
// properties can share a controller.
void handOut(QWidget* control, const char* name, const QVariant& value) {
  const QMetaObject* meta = control->metaObject();
  const int index = meta->indexOfProperty(name);
  if (index >= 0) meta->property(index).write(control, value);
}

void handOutSides(QWidget* control, TSides sides) {
  const QMetaObject* meta = control->metaObject();
  const int index = meta->indexOfProperty("FrameSides");
  // The name alone is not enough: a FrameSides property of another type is left untouched.
  if (index < 0 || meta->property(index).metaType() != QMetaType::fromType<TSides>()) return;
  meta->property(index).write(control, QVariant::fromValue(sides));
}

}  // namespace

TKxFrameController::TKxFrameController(QObject* owner) : QObject(owner) {}

void TKxFrameController::AddControl(QWidget* control) {
  if (!control || std::find(controls_.begin(), controls_.end(), control) != controls_.end()) return;
  controls_.emplace_back(control);
  // Goes round PushToControls, so a new control gets its settings at once even while a settings
  // change is open.
  UpdateControl(control, All);
}

void TKxFrameController::RemoveControl(QWidget* control) { std::erase(controls_, control); }

void TKxFrameController::BeginSettingsChange() { ++lockCount_; }

void TKxFrameController::EndSettingsChange() {
  // Pairs may nest: after two Begins the first End takes the count from 2 to 1 and sends nothing,
  // the second reaches 0 and sends all. A surplus End is brought back to 0, so later Begins still
  // count properly.
  if (--lockCount_ <= 0) {
    lockCount_ = 0;
    PushToControls(All);
  }
}

void TKxFrameController::Assign(const TKxFrameController& source) {
  // The order matters. setColor may move the focus colour and switches ParentColor off, and
  // setFrameHotTrack may bring back all sides, so the setters for focus colour, sides and
  // ParentColor come after them and have the last word.
  BeginSettingsChange();
  setColor(source.color_);
  setDisabledColor(source.disabledColor_);
  setFlatButtonColor(source.flatButtonColor_);
  setFocusColor(source.focusColor_);
  setFrameColor(source.frameColor_);
  setFrameHotColor(source.frameHotColor_);
  setFrameHotTrack(source.frameHotTrack_);
  setFrameSides(source.frameSides_);
  setParentColor(source.parentColor_);
  EndSettingsChange();
}

void TKxFrameController::Loaded() {
  loading_ = false;
  PushAll();
}

void TKxFrameController::UpdateControl(QWidget* control, int code) {
  if (!control) return;
  switch (code) {
    case All:
      handOut(control, "ParentColor", parentColor_);
      // Skipped with ParentColor on, since in an EditLook control a new Color ends ParentColor.
      // FocusColor follows Color, and the sides follow FrameHotTrack, because there the earlier
      // write can change the later value.
      if (!parentColor_) handOut(control, "Color", color_);
      handOut(control, "DisabledColor", disabledColor_);
      handOut(control, "FocusColor", focusColor_);
      handOut(control, "FlatButtonColor", flatButtonColor_);
      handOut(control, "FlatButtons", flatButtons_);
      handOut(control, "FrameColor", frameColor_);
      handOut(control, "FrameHotColor", frameHotColor_);
      handOut(control, "FrameHotTrack", frameHotTrack_);
      if (changeSides_) handOutSides(control, frameSides_);
      break;
    case ColorCode: handOut(control, "Color", color_); break;
    case FocusColorCode: handOut(control, "FocusColor", focusColor_); break;
    case DisabledColorCode: handOut(control, "DisabledColor", disabledColor_); break;
    case ParentColorCode: handOut(control, "ParentColor", parentColor_); break;
    case FlatButtonColorCode: handOut(control, "FlatButtonColor", flatButtonColor_); break;
    case FrameColorCode: handOut(control, "FrameColor", frameColor_); break;
    case FrameHotColorCode: handOut(control, "FrameHotColor", frameHotColor_); break;
    case FrameHotTrackCode: handOut(control, "FrameHotTrack", frameHotTrack_); break;
    case FrameSidesCode:
      if (changeSides_) handOutSides(control, frameSides_);
      break;
    default: break;
  }
}

void TKxFrameController::PushToControls(int code) {
  if (lockCount_ > 0) return;
  // A copy: a control may leave the controller while it is being updated.
  const auto controls = controls_;
  // An update may also destroy a control further on in the copy, so each pointer is tested just
  // before use.
  for (const QPointer<QWidget>& control : controls)
    if (control) UpdateControl(control, code);
}

void TKxFrameController::setChangeSides(bool value) {
  if (value == changeSides_) return;
  changeSides_ = value;
  if (value) PushToControls(FrameSidesCode);
}

void TKxFrameController::setColor(platform::TColor value) {
  if (value == color_) return;
  // Must come before color_ changes. If both were white, a new grey moves both; EditLook applies
  // the same rule on its side, which is why only the Color code is sent.
  if (color_ == focusColor_) focusColor_ = value;
  color_ = value;
  parentColor_ = false;
  PushToControls(ColorCode);
}

void TKxFrameController::setParentColor(bool value) {
  if (value == parentColor_) return;
  parentColor_ = value;
  PushToControls(ParentColorCode);
  // Switching ParentColor off leaves an EditLook control in its parent's colour, so the
  // controller's own colour is sent after it.
  if (!value) PushToControls(ColorCode);
}

void TKxFrameController::setColourSetting(platform::TColor& field, platform::TColor value, int code) {
  // field is one of the controller's own members; an equal value sends nothing, even if a control
  // has since been given a different colour directly.
  if (value == field) return;
  field = value;
  PushToControls(code);
}

void TKxFrameController::setFlatButtonColor(platform::TColor value) {
  setColourSetting(flatButtonColor_, value, FlatButtonColorCode);
}
void TKxFrameController::setDisabledColor(platform::TColor value) {
  setColourSetting(disabledColor_, value, DisabledColorCode);
}
void TKxFrameController::setFocusColor(platform::TColor value) {
  setColourSetting(focusColor_, value, FocusColorCode);
}
void TKxFrameController::setFrameColor(platform::TColor value) {
  setColourSetting(frameColor_, value, FrameColorCode);
}
void TKxFrameController::setFrameHotColor(platform::TColor value) {
  setColourSetting(frameHotColor_, value, FrameHotColorCode);
}

void TKxFrameController::setFrameHotTrack(bool value) {
  if (value == frameHotTrack_) return;
  frameHotTrack_ = value;
  // While loading_ is set the sides are left alone, so switching hot tracking on does not
  // overwrite sides that were set before it.
  if (value && !loading_) frameSides_ = TSides::all();
  PushToControls(FrameHotTrackCode);
}

void TKxFrameController::setFrameSides(TSides value) {
  if (value == frameSides_) return;
  frameSides_ = value;
  PushToControls(FrameSidesCode);
}
