#pragma once
// Where notifications stand: slot 0 at the bottom right of the work area,
// each further one higher. A new notification takes the lowest free slot, so
// it never covers one still on screen.
#include <set>

namespace shell {

class TToastSlots {
 public:
  int take();
  void release(int slot);
  int count() const { return static_cast<int>(taken_.size()); }

  // How far above the bottom a window of this height stands in the slot: a
  // whole height each for the first three above the bottom, then 30 pixels
  // each, overlapping.
  static int offset(int slot, int height);

 private:
  std::set<int> taken_;
};

// The slots of the whole program.
TToastSlots& ToastSlots();

}  // namespace shell
