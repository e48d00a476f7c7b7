#pragma once
// The system names fonts of the desktop it was written for (Verdana, Arial,
// Tahoma, 宋体, 黑体, ...). None of them is installed here: this one table maps
// each to an installed face of the same kind and metrics, and every font the
// program makes asks for its face through it.
#include <QStringList>
#include <string_view>

#include "platform/gui/canvas_font.h"

namespace platform {

// The families to ask Qt for, best first: the installed face for the name
// (the name itself when the table does not know it), then the face that
// stands in for 宋体. Qt draws what the first face lacks from the next, so
// Chinese in a Latin face comes from the Ming face, as the desktop linked its
// Latin faces to 宋体; a name that is not installed at all falls to 宋体's face
// too, as the desktop's font mapper chose 宋体 for Chinese text. Italic never
// gets a face that draws small sizes from bitmaps, whose slanted glyphs break
// apart.
QStringList substituteFamilies(std::string_view name, FontStyles style);

}  // namespace platform
