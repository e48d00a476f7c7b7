#pragma once
// A font written as text in the dictionary: up to six comma-separated parts,
// "name,size,style,pitch,colour,charset", for example
// "宋体,9,B,0,clWindowText,GB2312_CHARSET".
#include <string_view>

#include "platform/core/colour.h"
#include "platform/gui/canvas_font.h"

namespace loanwell {

// The parts applied in order over font: the name, the size in points, the
// style letters (B, I, U, S in any case, anywhere in the part; an empty part
// clears the style), the pitch (a number), the colour (a colour name or
// number) and the character set (nothing to apply: the font table picks
// faces for Chinese text). Any other empty part keeps what font had. The first
// part that does not read ends the parsing: the font keeps what was set so far.
platform::CanvasFont ParseFontText(std::string_view text, platform::CanvasFont font = {});
// The colour of the fifth part alone; the window-text colour when that part
// is missing or no colour.
platform::TColor FontTextColour(std::string_view text);

}  // namespace loanwell
