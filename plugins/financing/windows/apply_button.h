#pragma once
// The apply button of a list's tool bar.
#include "controls/bit_btn.h"
#include "plugins/financing/frames/frame_query_base.h"

namespace loanwell {

// btnApply with the caption at x on the frame's tool bar; it runs onClick as the user's operation.
TKxBitBtn* AddApplyButton(TFrameQueryBase& frame, const char* caption, int x, std::function<void()> onClick);

}  // namespace loanwell
