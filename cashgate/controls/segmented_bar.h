#pragma once
// A progress bar of separate segments that light up from the left.
#include <QWidget>

#include "platform/core/colour.h"

namespace cashgate {

class SegmentedBar : public QWidget {
  Q_OBJECT
 public:
  explicit SegmentedBar(QWidget* parent = nullptr);

  int segments() const { return segments_; }
  void setSegments(int count);
  // 0 to 100.
  int percent() const { return percent_; }
  void setPercent(int percent);
  platform::TColor barColor = 0xC08000;
  platform::TColor borderColor = 0x804000;
  // The segments lit at the percentage (rounded down, all of them at 100).
  int litSegments() const { return segments_ * percent_ / 100; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int segments_ = 30;
  int percent_ = 0;
};

}  // namespace cashgate
