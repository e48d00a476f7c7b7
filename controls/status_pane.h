#pragma once
// A pane of a status bar: a one-pixel frame, a border, a filled background and
// a one-line caption whose colour can blink.
#include <memory>

#include "platform/gui/control.h"
#include "platform/gui/timer.h"

enum TRzFrameStyle { fsNone, fsFlat, fsLowered, fsRaised };

class TRzStatusPane : public platform::Control {
  Q_OBJECT
 public:
  explicit TRzStatusPane(QWidget* parent = nullptr);
  ~TRzStatusPane() override;

  TRzFrameStyle frameStyle() const { return frameStyle_; }
  void setFrameStyle(TRzFrameStyle value);
  int borderWidth() const { return borderWidth_; }
  void setBorderWidth(int value);
  platform::TAlignment alignment() const { return alignment_; }
  void setAlignment(platform::TAlignment value);

  // While blinking the caption is shown in BlinkColor for BlinkIntervalOn ms,
  // then in the font colour for BlinkIntervalOff ms, over and over.
  bool blinking() const { return blinking_; }
  void setBlinking(bool value);
  platform::TColor blinkColor() const { return blinkColor_; }
  void setBlinkColor(platform::TColor value);
  int blinkIntervalOn() const { return blinkIntervalOn_; }
  void setBlinkIntervalOn(int ms);
  int blinkIntervalOff() const { return blinkIntervalOff_; }
  void setBlinkIntervalOff(int ms);

  // The colour the caption shows in now.
  platform::TColor captionColor() const;
  // Inside the frame and the border.
  platform::TRect captionRect() const;

 protected:
  void paintTo(platform::Canvas& canvas) override;
  virtual void DrawCaption(platform::Canvas& canvas);

 private:
  void blinkStep();

  TRzFrameStyle frameStyle_ = fsFlat;
  int borderWidth_ = 0;
  platform::TAlignment alignment_ = platform::TAlignment::taLeftJustify;
  bool blinking_ = false, blinkLit_ = false;
  platform::TColor blinkColor_ = platform::clHighlight;
  int blinkIntervalOn_ = 500, blinkIntervalOff_ = 500;
  std::unique_ptr<platform::Timer> blinkTimer_;
};
