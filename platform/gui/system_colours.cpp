#include "platform/gui/system_colours.h"

#include <array>

namespace platform {
namespace {

// Indexed like the system's colour slots; the classic light desktop.
constexpr std::array<TColor, 31> kTable = {
    rgb(200, 200, 200),  // scroll bar
    rgb(0, 0, 0),        // desktop
    rgb(153, 180, 209),  // active caption
    rgb(191, 205, 219),  // inactive caption
    rgb(240, 240, 240),  // menu
    rgb(255, 255, 255),  // window
    rgb(100, 100, 100),  // window frame
    rgb(0, 0, 0),        // menu text
    rgb(0, 0, 0),        // window text
    rgb(0, 0, 0),        // caption text
    rgb(180, 180, 180),  // active border
    rgb(244, 247, 252),  // inactive border
    rgb(171, 171, 171),  // application workspace
    rgb(51, 153, 255),   // highlight
    rgb(255, 255, 255),  // highlight text
    rgb(240, 240, 240),  // button face
    rgb(160, 160, 160),  // button shadow
    rgb(109, 109, 109),  // grey text
    rgb(0, 0, 0),        // button text
    rgb(67, 78, 84),     // inactive caption text
    rgb(255, 255, 255),  // button highlight
    rgb(105, 105, 105),  // 3-D dark shadow
    rgb(227, 227, 227),  // 3-D light
    rgb(0, 0, 0),        // tooltip text
    rgb(255, 255, 225),  // tooltip background
    rgb(0, 0, 0),        // unused slot
    rgb(0, 102, 204),    // hot-tracked item
    rgb(185, 209, 234),  // gradient active caption
    rgb(215, 228, 242),  // gradient inactive caption
    rgb(51, 153, 255),   // menu highlight
    rgb(240, 240, 240),  // menu bar
};

}  // namespace

TColor resolveColour(TColor colour) {
  if (isSystemColour(colour)) {
    const auto index = static_cast<std::size_t>(systemColourIndex(colour));
    return index < kTable.size() ? kTable[index] : clBlack;
  }
  return colour & 0x00FFFFFFu;
}

QColor toQColor(TColor colour) {
  const TColor plain = resolveColour(colour);
  return QColor(redOf(plain), greenOf(plain), blueOf(plain));
}

TColor fromQColor(QColor colour) {
  return rgb(static_cast<uint8_t>(colour.red()), static_cast<uint8_t>(colour.green()),
             static_cast<uint8_t>(colour.blue()));
}

}  // namespace platform
