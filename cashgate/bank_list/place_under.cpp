/*
 * Works out the drop-down's rectangle by arithmetic alone, first across and then down, with no
 * widget involved.
 */
#include "cashgate/bank_list/place_under.h"

#include <algorithm>

namespace cashgate {

platform::TRect placeUnder(const platform::TRect& control, QSize size, const platform::TRect& work) {
  int left = control.left, top = control.bottom + 1;
  const int width = std::min(size.width(), work.width());
  int height = size.height();
  if (left + width > work.right) left = std::max(work.right - width, work.left);
  if (top + height > work.bottom && work.bottom - control.bottom < control.top - work.top) top = control.top - height;
  if (top < work.top) {
    // A 650 high list above an edit at 400 starts at -250, so its height becomes 400.
    height -= work.top - top;
    top = work.top;
  }
  if (top + height > work.bottom) height = work.bottom - top;
  return {left, top, left + width, top + height};
}

}  // namespace cashgate
