/*
 * Compares and lightens colours by their red, green and blue parts. ColorToRGBParts resolves the
 * colour first, and both the HSL conversion and LightenColor build on its result.
 */
#include "controls/colour_compare.h"

#include <algorithm>
#include <cmath>

#include "platform/gui/system_colours.h"

namespace {

struct Hsl {
  int hue, saturation, lightness;
};

// Hue, saturation and lightness on 0..240, halves rounded to even.
Hsl toHsl(platform::TColor color) {
  uint8_t r8, g8, b8;
  ColorToRGBParts(color, r8, g8, b8);
  const double r = r8 / 255.0, g = g8 / 255.0, b = b8 / 255.0;
  const double high = std::max({r, g, b}), low = std::min({r, g, b});
  const double lightness = (high + low) / 2;
  double hue = 0, saturation = 0;
  // Greys have no spread between channels; skipping them avoids dividing by zero and leaves hue
  // and saturation 0.
  if (high != low) {
    const double d = high - low;
    saturation = lightness < 0.5 ? d / (high + low) : d / (2 - high - low);
    hue = (r == high ? (g - b) / d : g == high ? 2 + (b - r) / d : 4 + (r - g) / d) / 6;
    // Magenta gives (0 - 1) / 6, about -0.167, which wraps to 0.833 and scales to 200.
    if (hue < 0) hue += 1;
  }
  const auto scale = [](double v) { return static_cast<int>(std::nearbyint(v * 240)); };
  return {scale(hue), scale(saturation), scale(lightness)};
}

}  // namespace

void ColorToRGBParts(platform::TColor color, uint8_t& r, uint8_t& g, uint8_t& b) {
  const platform::TColor plain = platform::resolveColour(color);
  r = platform::redOf(plain);
  g = platform::greenOf(plain);
  b = platform::blueOf(plain);
}

bool ColorsAreClose(platform::TColor a, platform::TColor b) {
  const Hsl x = toHsl(a), y = toHsl(b);
  // Saturation plays no part. Black and white share hue 0 but differ by 240 in lightness, so they
  // are not close.
  return std::abs(x.hue - y.hue) < 20 && std::abs(x.lightness - y.lightness) < 60;
}

platform::TColor LightenColor(platform::TColor color, int amount) {
  uint8_t r, g, b;
  ColorToRGBParts(color, r, g, b);
  // The sum is an int, so 250 + 20 is capped at 255 before the cast could wrap it.
  const auto up = [amount](uint8_t v) { return static_cast<uint8_t>(std::min(255, v + amount)); };
  return platform::rgb(up(r), up(g), up(b));
}
