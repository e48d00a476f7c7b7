#pragma once
// A status pane that scrolls its caption across its width one step per timer
// tick and reports the end of each pass, so its owner can put the next text in.
#include <functional>
#include <memory>

#include "controls/status_pane.h"

enum TRzScrollType { stNone, stRightToLeft, stLeftToRight };

class TRzMarqueeStatus : public TRzStatusPane {
  Q_OBJECT
 public:
  explicit TRzMarqueeStatus(QWidget* parent = nullptr);
  ~TRzMarqueeStatus() override;

  TRzScrollType scrollType() const { return scrollType_; }
  void setScrollType(TRzScrollType value);
  bool scrolling() const { return scrolling_; }
  // Stopping puts the text back at its start.
  virtual void setScrolling(bool value);
  int scrollSize() const { return scrollSize_; }
  // 0 is taken as 1.
  virtual void setScrollSize(int value);
  int scrollDelay() const { return scrollDelay_; }
  void setScrollDelay(int ms);
  int currentStep() const { return currentStep_; }
  void setCurrentStep(int value);
  // Pixels of one whole pass: the caption's width plus the pane's.
  int steps() const { return steps_; }
  // True while the scroll timer runs: scrolling is on, a direction and a delay are set.
  bool timerActive() const;

  // One timer tick: moves the text on and ends the pass when it has gone by.
  void ScrollTimer();

  std::function<void()> OnScrollEnd;

 protected:
  void DrawCaption(platform::Canvas& canvas) override;
  void captionChanged() override;
  void parentLookChanged() override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void UpdateSteps();
  void updateTimer();
  // The caption at the current step, on the pane's fill, clipped to the caption rectangle r.
  void paintStrip(QImage& strip, const platform::TRect& r);

  TRzScrollType scrollType_ = stRightToLeft;
  bool scrolling_ = true;
  int scrollSize_ = 1;
  int scrollDelay_ = 100;
  int currentStep_ = 0;
  int steps_ = 0;
  std::unique_ptr<platform::Timer> timer_;
};
