#pragma once
// The plain panel: bevels, a border width, a filled background and a one-line
// caption. The skinned panels build on it.
#include "platform/gui/control.h"

namespace platform {

enum class TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

class CustomPanel : public Control {
  Q_OBJECT
 public:
  explicit CustomPanel(QWidget* parent = nullptr);

  TBevelCut bevelInner() const { return bevelInner_; }
  void setBevelInner(TBevelCut cut);
  TBevelCut bevelOuter() const { return bevelOuter_; }
  void setBevelOuter(TBevelCut cut);
  int bevelWidth() const { return bevelWidth_; }
  void setBevelWidth(int width);
  int borderWidth() const { return borderWidth_; }
  void setBorderWidth(int width);
  TAlignment alignment() const { return alignment_; }
  void setAlignment(TAlignment alignment);
  bool fullRepaint() const { return fullRepaint_; }
  // Off: a resize keeps what is painted and repaints only what the control names.
  void setFullRepaint(bool on);

  // Inside the border width and the bevels.
  TRect alignClientRect() const override;

 protected:
  void paintTo(Canvas& canvas) override;
  // The caption on one line, vertically centred in rect, aligned by Alignment;
  // grey when disabled.
  void paintCaption(Canvas& canvas, TRect rect);

 private:
  void changeLook();

  TBevelCut bevelInner_ = TBevelCut::bvNone;
  TBevelCut bevelOuter_ = TBevelCut::bvRaised;
  int bevelWidth_ = 1;
  int borderWidth_ = 0;
  TAlignment alignment_ = TAlignment::taCenter;
  bool fullRepaint_ = true;
};

}  // namespace platform
