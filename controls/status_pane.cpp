/*
 * Paints a framed one-line caption and makes it blink by switching its colour on a timer. The
 * setters and the timer step only change state and ask for a repaint; the caption colour is worked
 * out from that state during painting. The timer runs only while blinking is on, and its interval
 * is set anew at each step because the lit and unlit phases can differ in length.
 */
#include "controls/status_pane.h"

#include "controls/frame_drawing.h"

using platform::Canvas;
using platform::TRect;

TRzStatusPane::TRzStatusPane(QWidget* parent) : platform::Control(parent), blinkTimer_(platform::createTimer()) {
  resize(100, 20);
  blinkTimer_->setOnTimeout([this] { blinkStep(); });
}

TRzStatusPane::~TRzStatusPane() = default;

void TRzStatusPane::setFrameStyle(TRzFrameStyle value) {
  if (value == frameStyle_) return;
  frameStyle_ = value;
  update();
}

void TRzStatusPane::setBorderWidth(int value) {
  if (value == borderWidth_) return;
  borderWidth_ = std::max(0, value);
  update();
}

void TRzStatusPane::setAlignment(platform::TAlignment value) {
  if (value == alignment_) return;
  alignment_ = value;
  update();
}

void TRzStatusPane::setBlinking(bool value) {
  if (value == blinking_) return;
  blinking_ = value;
  // Blinking starts in the lit phase, so the colour changes at once and the first interval is the
  // one for on.
  blinkLit_ = value;
  if (value) {
    blinkTimer_->setInterval(blinkIntervalOn_);
    blinkTimer_->start();
  } else {
    blinkTimer_->stop();
  }
  update();
}

void TRzStatusPane::blinkStep() {
  blinkLit_ = !blinkLit_;
  // The phase has already flipped, so this is the length of the phase now beginning.
  blinkTimer_->setInterval(blinkLit_ ? blinkIntervalOn_ : blinkIntervalOff_);
  update();
}

void TRzStatusPane::setBlinkColor(platform::TColor value) {
  if (value == blinkColor_) return;
  blinkColor_ = value;
  update();
}

void TRzStatusPane::setBlinkIntervalOn(int ms) {
  blinkIntervalOn_ = std::max(1, ms);
  // Only the running phase needs the new length now; otherwise blinkStep picks it up when the lit
  // phase next begins.
  if (blinking_ && blinkLit_) blinkTimer_->setInterval(blinkIntervalOn_);
}

void TRzStatusPane::setBlinkIntervalOff(int ms) {
  blinkIntervalOff_ = std::max(1, ms);
  if (blinking_ && !blinkLit_) blinkTimer_->setInterval(blinkIntervalOff_);
}

platform::TColor TRzStatusPane::captionColor() const {
  return blinking_ && blinkLit_ ? blinkColor_ : textFont().color;
}

// The extra 1 is the frame's line and is kept even for fsNone, so the caption does not move when
// the frame style changes. A border of 2 insets it by 3.
TRect TRzStatusPane::captionRect() const { return TRect{0, 0, width(), height()}.shrunk(borderWidth_ + 1); }

void TRzStatusPane::paintTo(Canvas& canvas) {
  const TRect whole{0, 0, width(), height()};
  canvas.fillRect(whole, color());
  switch (frameStyle_) {
    case fsFlat:
      DrawBoxOutline(canvas, whole, platform::clBtnShadow);
      break;
    case fsLowered:
      DrawBevelLines(canvas, whole, platform::clBtnShadow, platform::clBtnHighlight, 1, TSides::all());
      break;
    case fsRaised:
      DrawBevelLines(canvas, whole, platform::clBtnHighlight, platform::clBtnShadow, 1, TSides::all());
      break;
    case fsNone:
      break;
  }
  DrawCaption(canvas);
}

void TRzStatusPane::DrawCaption(Canvas& canvas) {
  TRect r = captionRect();
  canvas.brush().style = platform::BrushStyle::Clear;
  // Set at each paint, so a blink step needs no more than a repaint to change the colour.
  canvas.font().color = captionColor();
  canvas.drawText(r, caption(),
                  platform::alignmentFlag(alignment_) | platform::dtVCenter | platform::dtSingleLine |
                      platform::dtNoPrefix);
}
