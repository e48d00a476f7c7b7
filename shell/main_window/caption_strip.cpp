/*
 * Paints a title-bar picture in one pass: the measured caption width fixes a gap in the middle,
 * the line pairs fill what is left on both sides, and the text goes into the gap last.
 */
#include "shell/main_window/caption_strip.h"

#include "platform/gui/canvas.h"

namespace shell {

QImage DrawCaptionImage(QSize size, const std::string& caption, const TCaptionStripColors& colors) {
  // An empty size becomes 1 by 1, as a null QImage cannot be painted on.
  QImage strip(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
  strip.fill(Qt::transparent);
  platform::Canvas canvas(strip);
  // A skin without a text colour would leave the caption unseen.
  canvas.font() = {"宋体", 11, colors.text == platform::clNone ? platform::clWindowText : colors.text, 0};
  const int w = strip.width(), h = strip.height();
  const int textWidth = canvas.textWidth(caption);
  // Width 400 and text 100 give x0 = 130 and x1 = 270; height 25 gives y0 = 8, so line pairs at
  // 9/10, 12/13 and 15/16.
  const int x0 = (w - (textWidth + 40)) / 2, y0 = (h - 9) / 2;
  const int x1 = x0 + textWidth + 40;
  for (int row = 0; row < 3; ++row) {
    for (auto [y, colour] : {std::pair{y0 + 1 + 3 * row, colors.line}, std::pair{y0 + 2 + 3 * row, colors.shadow}}) {
      canvas.pen().color = colour;
      canvas.moveTo(0, y);
      canvas.lineTo(x0, y);
      canvas.moveTo(x1, y);
      canvas.lineTo(w, y);
    }
  }
  canvas.brush().style = platform::BrushStyle::Clear;
  platform::TRect text{x0, 0, x1, h};
  canvas.drawText(text, caption, platform::dtCenter | platform::dtVCenter | platform::dtSingleLine | platform::dtNoPrefix);
  return strip;
}

}  // namespace shell
