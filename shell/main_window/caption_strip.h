#pragma once
// The caption strip of the main window's title bar: the window caption
// centred, with three engraved lines to each side of it.
#include <QImage>
#include <QSize>
#include <string>

#include "platform/core/colour.h"

namespace shell {

struct TCaptionStripColors {
  platform::TColor text = platform::clNone;  // clNone: the window-text colour
  platform::TColor line = 0x8B8B8B;
  platform::TColor shadow = 0xFFFFFF;
};

// A picture of the given size, transparent except for the lines and the caption.
QImage DrawCaptionImage(QSize size, const std::string& caption, const TCaptionStripColors& colors);

}  // namespace shell
