/*
 * Turns clicks on two arrow buttons into a position kept within a range. Both arrows go through
 * step, which clamps by way of setPosition and calls OnClick only if the position moved, so a
 * click at either end is silent.
 */
#include "cashgate/controls/tab_scroller.h"

#include <QToolButton>
#include <algorithm>

namespace cashgate {
namespace {

constexpr int kButtonWidth = 16;
constexpr int kHeight = 16;

}  // namespace

TabScroller::TabScroller(QWidget* parent) : QWidget(parent), left_(new QToolButton(this)), right_(new QToolButton(this)) {
  left_->setArrowType(Qt::LeftArrow);
  right_->setArrowType(Qt::RightArrow);
  left_->setGeometry(0, 0, kButtonWidth, kHeight);
  right_->setGeometry(kButtonWidth, 0, kButtonWidth, kHeight);
  setFixedSize(2 * kButtonWidth, kHeight);
  connect(left_, &QToolButton::clicked, this, [this] { step(-1); });
  connect(right_, &QToolButton::clicked, this, [this] { step(1); });
}

void TabScroller::setRange(int minimum, int maximum) {
  minimum_ = minimum;
  maximum_ = std::max(minimum, maximum);
  // Narrowing the range can move the position without OnClick, so the caller has to read
  // position() afterwards.
  position_ = std::clamp(position_, minimum_, maximum_);
}

void TabScroller::setPosition(int position) { position_ = std::clamp(position, minimum_, maximum_); }

void TabScroller::step(int direction) {
  const int before = position_;
  setPosition(position_ + direction);
  if (position_ != before && OnClick) OnClick(position_);
}

}  // namespace cashgate
