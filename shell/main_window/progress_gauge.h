#pragma once
// The progress bar of the status bar: a sunken box filled from the left to
// the share its position has of its range.
#include "platform/gui/control.h"

namespace shell {

class TProgressGauge : public platform::Control {
  Q_OBJECT
 public:
  explicit TProgressGauge(QWidget* parent = nullptr);

  int maximum() const { return maximum_; }
  int position() const { return position_; }
  // A range of 0 or less shows an empty bar.
  void setRange(int maximum, int position);

 protected:
  void paintTo(platform::Canvas& canvas) override;

 private:
  int maximum_ = 100, position_ = 0;
};

}  // namespace shell
