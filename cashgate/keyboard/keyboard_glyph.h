#pragma once
// The glyph of the small buttons that open the soft keyboard: a keyboard on
// the glyph's transparent colour, which its bottom-left pixel names.
#include <QImage>

namespace cashgate {

QImage KeyboardGlyph();

}  // namespace cashgate
