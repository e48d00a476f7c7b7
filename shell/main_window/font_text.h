#pragma once
// Fonts written as text in the settings: up to six fields separated by
// commas, each trimmed: name, size in points, style, pitch, colour and
// character set, such as "隶书,22,B,0,clYellow,GB2312_CHARSET".
#include <cstddef>
#include <string>

#include "platform/gui/canvas_font.h"

namespace shell {

// Bold for a "B" anywhere in the text, italic for "I", underline for "U",
// strike-out for "S", letter case ignored.
platform::FontStyles FontStyleFromText(const std::string& text);

// The text from pos up to the next delimiter or the end; pos moves past the delimiter.
std::string NextToken(const std::string& text, std::size_t& pos, char delimiter);

// Applies the fields the text holds to font, which first copies templateFont
// when one is given. An empty or unreadable field leaves its part of the font
// as it is, except the style, which an empty field clears; a colour that
// cannot be read ends the reading there. Pitch and character set are read
// over: here the font's face follows from its name alone.
void ApplyFontText(const std::string& text, platform::CanvasFont& font,
                   const platform::CanvasFont* templateFont = nullptr);

}  // namespace shell
