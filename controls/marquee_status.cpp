#include "controls/marquee_status.h"

#include <QFontMetrics>

using platform::Canvas;
using platform::TRect;

TRzMarqueeStatus::TRzMarqueeStatus(QWidget* parent) : TRzStatusPane(parent), timer_(platform::createTimer()) {
  steps_ = width();
  timer_->setInterval(scrollDelay_);
  timer_->setOnTimeout([this] { ScrollTimer(); });
  updateTimer();
}

TRzMarqueeStatus::~TRzMarqueeStatus() = default;

bool TRzMarqueeStatus::timerActive() const { return timer_->isActive(); }

// Each setter used to start or stop the timer from its own value alone, so a
// direction set while stopped would scroll again and scrolling without a
// direction ran empty passes; the timer now follows both. A delay of 0 stops
// it, as the system's timers did, rather than ticking as fast as it can.
void TRzMarqueeStatus::updateTimer() {
  const bool run = scrolling_ && scrollType_ != stNone && scrollDelay_ != 0;
  if (run == timer_->isActive()) return;
  if (run) timer_->start();
  else timer_->stop();
}

void TRzMarqueeStatus::setScrolling(bool value) {
  if (value == scrolling_) return;
  scrolling_ = value;
  updateTimer();
  if (!value) currentStep_ = 0;
  update();
}

void TRzMarqueeStatus::setScrollType(TRzScrollType value) {
  if (value == scrollType_) return;
  scrollType_ = value;
  updateTimer();
  update();
}

void TRzMarqueeStatus::setScrollSize(int value) {
  const int stored = static_cast<uint16_t>(value) == 0 ? 1 : static_cast<uint16_t>(value);
  scrollSize_ = stored;
}

void TRzMarqueeStatus::setScrollDelay(int ms) {
  const int stored = static_cast<uint16_t>(ms);
  if (stored == scrollDelay_) return;
  scrollDelay_ = stored;
  timer_->setInterval(scrollDelay_);
  updateTimer();
}

void TRzMarqueeStatus::setCurrentStep(int value) {
  currentStep_ = value;
  update();
}

void TRzMarqueeStatus::UpdateSteps() {
  steps_ = QFontMetrics(textFont().toQFont()).horizontalAdvance(QString::fromStdString(caption())) + width();
}

void TRzMarqueeStatus::ScrollTimer() {
  currentStep_ += scrollSize_;
  update();
  if (currentStep_ >= steps_) {
    // The handler may put in the next caption, which recomputes Steps before the pass restarts.
    if (OnScrollEnd) OnScrollEnd();
    currentStep_ = 0;
  }
}

void TRzMarqueeStatus::captionChanged() {
  UpdateSteps();
  update();
}

void TRzMarqueeStatus::parentLookChanged() {
  UpdateSteps();
  update();
}

void TRzMarqueeStatus::resizeEvent(QResizeEvent* event) {
  TRzStatusPane::resizeEvent(event);
  UpdateSteps();
}

void TRzMarqueeStatus::DrawCaption(Canvas& canvas) {
  if (scrollType_ == stNone) {
    TRzStatusPane::DrawCaption(canvas);
    return;
  }
  const TRect r = captionRect();
  if (r.isEmpty()) return;
  QImage strip(r.width(), r.height(), QImage::Format_ARGB32_Premultiplied);
  paintStrip(strip, r);
  canvas.draw(borderWidth() + 1, borderWidth() + 1, strip);
}

void TRzMarqueeStatus::paintStrip(QImage& strip, const TRect& r) {
  Canvas stripCanvas(strip);
  stripCanvas.font() = textFont();
  stripCanvas.font().color = captionColor();
  stripCanvas.fillRect({0, 0, r.width(), r.height()}, color());
  stripCanvas.brush().style = platform::BrushStyle::Clear;
  const int y = r.top + (r.height() - stripCanvas.textHeight("Pp")) / 2 - borderWidth();
  const int x = scrollType_ == stRightToLeft ? width() - currentStep_ : currentStep_ - stripCanvas.textWidth(caption());
  stripCanvas.textOut(x, y, caption());
}
