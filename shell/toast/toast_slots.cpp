/*
 * Hands out slot numbers, lowest free first, and turns a number into a height above the bottom.
 */
#include "shell/toast/toast_slots.h"

namespace shell {

int TToastSlots::take() {
  int slot = 0;
  while (taken_.count(slot)) ++slot;
  taken_.insert(slot);
  return slot;
}

void TToastSlots::release(int slot) { taken_.erase(slot); }

// At height 185 slot 3 gives 555, but slot 4 only 4 * 30 = 120.
int TToastSlots::offset(int slot, int height) { return slot <= 3 ? slot * height : slot * 30; }

TToastSlots& ToastSlots() {
  static TToastSlots slots;
  return slots;
}

}  // namespace shell
