#pragma once
// The font a canvas paints with: name, size in points, colour and style set.
#include <QFont>
#include <cstdint>
#include <string>

#include "platform/core/colour.h"

namespace platform {

enum FontStyle : uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using FontStyles = uint8_t;

struct CanvasFont {
  std::string name = "宋体";
  int size = 9;  // points at 96 dots per inch
  TColor color = clWindowText;
  FontStyles style = 0;

  int pixelHeight() const { return (size * 96 + 36) / 72; }
  // The Qt font in the installed stand-in for the name (font_substitutes.h).
  // Anti-aliasing off, as the system painted its text.
  QFont toQFont() const;
  // The rows one line of text covers (the text-metric height).
  int lineHeight() const;
  friend bool operator==(const CanvasFont&, const CanvasFont&) = default;
};

// Makes a form's own font (CanvasFont{}) the one Qt's widgets take where the
// program sets none, so their Chinese comes from the same bitmaps as every
// other text instead of some other face the font matcher picks. Registers the
// Ming face's lean copy first.
void useFormFontAsApplicationFont();

}  // namespace platform
