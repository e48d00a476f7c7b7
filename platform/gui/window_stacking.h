#pragma once
// The order in which the program's windows stand on the screen.
#include <vector>

class QWidget;

namespace platform {

// The windows from the bottom to the top as the X server stacks them (with or
// without a window manager's frames). Elsewhere nothing tells the order, and
// they stay as given.
std::vector<QWidget*> bottomToTop(std::vector<QWidget*> windows);

}  // namespace platform
