#pragma once
// The 16 by 16 picture of a keyboard: the soft keyboard's title icon and the
// button that opens it beside a password edit.
#include <QImage>

namespace shell {

QImage KeyboardGlyph();

}  // namespace shell
