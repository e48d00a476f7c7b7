#pragma once
// The fixed system-colour table. The values never follow a desktop theme, so a
// control looks the same everywhere and pixel tests stay stable.
#include <QColor>

#include "platform/core/colour.h"

namespace platform {

// A plain $00BBGGRR value: system colours are looked up, any other value loses
// its top byte.
TColor resolveColour(TColor colour);
QColor toQColor(TColor colour);
TColor fromQColor(QColor colour);

}  // namespace platform
