#pragma once
// Drawing a picture of an image list on a canvas, greyed when disabled.
#include "platform/gui/canvas.h"
#include "platform/window/image_list.h"

namespace platform {

// An index outside the list draws nothing.
void drawListImage(Canvas& canvas, const ImageList& list, int x, int y, int index, bool enabled);

}  // namespace platform
