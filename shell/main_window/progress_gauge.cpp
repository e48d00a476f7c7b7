/*
 * Paints a box with a one-pixel frame and fills it from the left in proportion to a position
 * within a range. New values only request a repaint, and the fill is worked out when the paint
 * comes.
 */
#include "shell/main_window/progress_gauge.h"

#include <algorithm>

#include "platform/gui/canvas.h"

namespace shell {

namespace {
constexpr platform::TColor kBarColor = 0x0080FF;
}

TProgressGauge::TProgressGauge(QWidget* parent) : platform::Control(parent) { setColor(platform::clWindow); }

void TProgressGauge::setRange(int maximum, int position) {
  if (maximum == maximum_ && position == position_) return;
  maximum_ = maximum;
  position_ = position;
  update();
}

void TProgressGauge::paintTo(platform::Canvas& canvas) {
  const platform::TRect all{0, 0, width(), height()};
  canvas.fillRect(all, color());
  canvas.pen().color = platform::clBtnShadow;
  canvas.brush().style = platform::BrushStyle::Clear;
  canvas.rectangle(all);
  if (maximum_ <= 0) return;
  const int inner = width() - 2;
  // The product is taken in 64 bits so a large position can't overflow. At width 65, inner is 63,
  // and 50 of 100 fills 63 * 50 / 100 = 31 pixels, rounded down.
  const int filled = static_cast<int>(static_cast<long long>(inner) * std::clamp(position_, 0, maximum_) / maximum_);
  canvas.fillRect({1, 1, 1 + filled, height() - 1}, kBarColor);
}

}  // namespace shell
