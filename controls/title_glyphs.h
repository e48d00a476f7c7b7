#pragma once
// The pictures of the title-bar buttons of the shell's own windows: 18 by 18
// pixels on a magenta key colour, which the button leaves transparent.
#include <QImage>

namespace shell {

enum class TTitleGlyph { Help, Minimize, Maximize, Restore, Close };

QImage TitleGlyph(TTitleGlyph which);

}  // namespace shell
