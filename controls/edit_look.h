#pragma once
// What the Kx edit and memo share: a background that switches between a
// normal, a focus and a disabled colour, a frame over a two-pixel ring that
// turns hot on focus or under the mouse, the bound caption label and the
// membership of a frame controller.
#include <QPointer>
#include <QWidget>
#include <string>

#include "controls/bound_label.h"
#include "controls/frame_controller.h"
#include "controls/sides.h"
#include "platform/core/colour.h"

class EditLook {
 public:
  // Paints the owner's background through its palette.
  // Makes the owner's bound label, placed left of it as the owner wants.
  EditLook(QWidget& owner, TBoundLabel::LeftPlacement leftPlacement);
  // Leaves the frame controller and takes the label away with the owner.
  ~EditLook();
  EditLook(const EditLook&) = delete;
  EditLook& operator=(const EditLook&) = delete;

  TBoundLabel* label() const { return label_; }
  // The label's text.
  std::string caption() const { return label_ ? label_->caption() : std::string(); }
  void setCaption(const std::string& value);
  void placeLabel(TLabelPosition position, int spacing);
  TKxFrameController* frameController() const { return frameController_; }
  // Leaves the old controller and takes every setting of the new one at once.
  void setFrameController(TKxFrameController* controller);

  platform::TColor color() const { return color_; }
  // A colour set from outside becomes the normal colour; FocusColor moves
  // along while it was the same as the normal colour. It also ends ParentColor.
  void setColor(platform::TColor value);
  // While on, the parent Control's colour becomes the normal colour.
  bool parentColor() const { return parentColor_; }
  void setParentColor(bool on);
  void parentColorChanged(platform::TColor value);
  // The owner moved to another parent: with ParentColor on it takes that one's colour.
  void parentChanged();
  platform::TColor focusColor() const { return focusColor_; }
  void setFocusColor(platform::TColor value);
  platform::TColor disabledColor() const { return disabledColor_; }
  void setDisabledColor(platform::TColor value);
  platform::TColor frameColor() const { return frameColor_; }
  void setFrameColor(platform::TColor value);
  platform::TColor frameHotColor() const { return frameHotColor_; }
  void setFrameHotColor(platform::TColor value);
  bool frameHotTrack() const { return frameHotTrack_; }
  // Switching it on also brings back all four sides.
  void setFrameHotTrack(bool value);
  TSides frameSides() const { return frameSides_; }
  void setFrameSides(TSides value);

  // Focus (Kind 0) or mouse-over (Kind 1) changed: repaint when hot tracking, then recolour.
  void setFocused(bool value);
  void setMouseOver(bool value);
  bool isHot() const { return frameHotTrack_ && (focused_ || mouseOver_); }
  // Background by state: disabled, focused, else normal.
  void UpdateColors();

  // The two-pixel ring in the current colour and the frame sides over it.
  void paintFrame();

 private:
  void applyColor(platform::TColor value);
  // The normal colour becomes value, taking FocusColor along while it was the same.
  void followNormalColor(platform::TColor value);
  void takeParentColor();

  QWidget& owner_;
  QPointer<TBoundLabel> label_;
  QPointer<TKxFrameController> frameController_;
  platform::TColor color_ = platform::clWindow;
  platform::TColor normalColor_ = platform::clWindow;
  platform::TColor focusColor_ = platform::clWindow;
  platform::TColor disabledColor_ = platform::clBtnFace;
  platform::TColor frameColor_ = platform::clBtnShadow;
  platform::TColor frameHotColor_ = platform::clBtnShadow;
  bool frameHotTrack_ = false;
  TSides frameSides_ = TSides::all();
  bool parentColor_ = false;
  bool focused_ = false, mouseOver_ = false, updatingColors_ = false;
};
