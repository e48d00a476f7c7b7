#pragma once
// Colour arithmetic of the Kx controls.
#include <cstdint>

#include "platform/core/colour.h"

// True when hue differs by less than 20 and lightness by less than 60 on a 0..240 scale.
bool ColorsAreClose(platform::TColor a, platform::TColor b);
// Red, green and blue bytes after a system colour is looked up.
void ColorToRGBParts(platform::TColor color, uint8_t& r, uint8_t& g, uint8_t& b);
// Each channel raised by amount, at most 255.
platform::TColor LightenColor(platform::TColor color, int amount);
