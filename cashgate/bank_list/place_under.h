#pragma once
// Where a drop-down list goes under the control it belongs to, kept inside
// the desktop's work area.
#include <QSize>

#include "platform/gui/geometry.h"

namespace cashgate {

// Below the control first; as wide as the work area at most; moved left to
// stay inside it; above the control when it would pass the bottom and there
// is more room above; cut to the work area's top and bottom as the last resort.
platform::TRect placeUnder(const platform::TRect& control, QSize size, const platform::TRect& workArea);

}  // namespace cashgate
