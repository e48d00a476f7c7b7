#pragma once
// Window handles and message parameters are pointer-sized, so an address can
// travel in a parameter as the system's window messages expect.
#include <cstdint>

namespace rt {

using WindowHandle = uintptr_t;  // an id in the host's handle registry; 0 = none
using WParam = uintptr_t;
using LParam = intptr_t;
using LResult = intptr_t;

struct TMessage {
  uint32_t Msg = 0;
  WParam wParam = 0;
  LParam lParam = 0;
  LResult Result = 0;
};

}  // namespace rt
