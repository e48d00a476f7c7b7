#pragma once
// Colour-tag markup: text with tags such as <RED>, </C>, <B>, </F> and <BR>
// that switch the font colour and style and break lines.
#include <string>

#include "platform/gui/geometry.h"
#include "platform/gui/text_canvas.h"

// Paints text from rect's top-left, wrapping at rect.right; every later line
// starts at rect.left. Also knows the colour tag "<$" + eight hexadecimal
// digits ($00BBGGRR). An unfinished tag at the end is painted as text. Where
// not even one character fits, a line still takes one, so the text always ends.
void DrawColorTagText(platform::TextCanvas& canvas, const std::string& text, const platform::TRect& rect);
// The same, adding 1 to lines at every <BR> and every wrap; <$...> is not
// known and an unfinished tag at the end is dropped.
void DrawColorTagTextEx(platform::TextCanvas& canvas, const std::string& text, const platform::TRect& rect,
                        int& lines);
// The plain text: tags removed, <BR> as CR LF, an unfinished tag kept.
std::string StripColorTags(const std::string& text);

// The right and bottom edges DrawColorTagText would paint to, found without
// painting; the canvas font is left as it was. An empty text measures one
// line in the canvas font.
platform::TPoint MeasureColorTagText(platform::TextCanvas& canvas, const std::string& text,
                                     const platform::TRect& rect);
