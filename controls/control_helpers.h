#pragma once
// Layout and parent helpers of the Kx controls.
#include <QWidget>

#include "platform/gui/canvas_font.h"
#include "platform/gui/geometry.h"

// The width × height rectangle centred in r.
platform::TRect CenterRectIn(const platform::TRect& r, int width, int height);
// The font's text-metric height plus 2 pixels.
int GetFontLineHeight(const platform::CanvasFont& font);
// The parent's "Color" property when it has one of integer type, else fallback.
platform::TColor GetParentColorProp(const QWidget* control, platform::TColor fallback);
// Repaints every direct child whose "Transparent" property is true.
void InvalidateTransparentChildren(QWidget* container);
