#pragma once
// The looks the Kx edit and memo share: a background that switches between a
// normal, a focus and a disabled colour, and a frame over a two-pixel ring
// that turns hot on focus or under the mouse.
#include <QWidget>

#include "controls/sides.h"
#include "platform/core/colour.h"

class EditLook {
 public:
  // Paints the owner's background through its palette.
  explicit EditLook(QWidget& owner);

  platform::TColor color() const { return color_; }
  // A colour set from outside becomes the normal colour; FocusColor moves
  // along while it was the same as the normal colour.
  void setColor(platform::TColor value);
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

  QWidget& owner_;
  platform::TColor color_ = platform::clWindow;
  platform::TColor normalColor_ = platform::clWindow;
  platform::TColor focusColor_ = platform::clWindow;
  platform::TColor disabledColor_ = platform::clBtnFace;
  platform::TColor frameColor_ = platform::clBtnShadow;
  platform::TColor frameHotColor_ = platform::clBtnShadow;
  bool frameHotTrack_ = false;
  TSides frameSides_ = TSides::all();
  bool focused_ = false, mouseOver_ = false, updatingColors_ = false;
};
