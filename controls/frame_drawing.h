#pragma once
// The frame, focus and arrow routines the Kx controls share. Each line routine
// returns the rectangle left inside what it drew.
#include "controls/sides.h"
#include "platform/gui/canvas.h"

using platform::TColor;
using platform::TRect;

TRect DrawSideLines(platform::Canvas& canvas, const TRect& rect, TColor topLeftColor, TColor bottomRightColor,
                    TSides sides);
TRect DrawBevelLines(platform::Canvas& canvas, const TRect& rect, TColor topLeftColor, TColor bottomRightColor,
                     int width, TSides sides);
TRect DrawBoxSides(platform::Canvas& canvas, const TRect& rect, TColor color, TSides sides);
TRect DrawBoxOutline(platform::Canvas& canvas, const TRect& rect, TColor color);
// Paints over the two outer rings in eraseColor (unless transparent), then the frame on sides.
void DrawControlFrame(platform::Canvas& canvas, int width, int height, TColor eraseColor, TColor frameColor,
                      TSides sides, bool transparent);
// Every second pixel along the four edges, inverted so the dots show on any background.
TRect DrawFocusDots(platform::Canvas& canvas, const TRect& rect);
// A down arrow filled with the brush: style 1 a chevron, any other a triangle.
void DrawDropArrow(platform::Canvas& canvas, const TRect& rect, int style, bool pressed, bool enabled);
// lineWidth parallel lines in color inward on each of sides, each the side's
// full length; nothing in the no-colour value. The pen's style is kept.
void DrawSides(platform::Canvas& canvas, const TRect& rect, TColor color, TSides sides, int lineWidth);
