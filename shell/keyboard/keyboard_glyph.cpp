#include "shell/keyboard/keyboard_glyph.h"

#include "platform/gui/canvas.h"

namespace shell {

QImage KeyboardGlyph() {
  QImage glyph(16, 16, QImage::Format_ARGB32);
  glyph.fill(Qt::transparent);
  platform::Canvas canvas(glyph);
  // The case, then three rows of keys and the space bar.
  canvas.brush() = {0xF4F4F4};
  canvas.pen() = {0x505050};
  canvas.rectangle({0, 3, 16, 13});
  for (int row = 0; row < 3; ++row)
    for (int x = 2 + (row == 1 ? 1 : 0); x + 1 < 15; x += 3) canvas.fillRect({x, 5 + row * 2, x + 2, 6 + row * 2}, 0x505050);
  canvas.fillRect({4, 11, 12, 12}, 0x505050);
  return glyph;
}

}  // namespace shell
