#pragma once
// The pictures of the title-bar buttons of the windows that draw their own
// title (the shell's windows, the financing dialogs): 18 by 18 pixels on a
// magenta key colour, which the button leaves transparent.
#include <QImage>

enum class TTitleGlyph { Help, Minimize, Maximize, Restore, Close };

QImage TitleGlyph(TTitleGlyph which);
