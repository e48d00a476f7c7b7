#pragma once
// The caller's veto over money operations: a window it registers is asked by
// a synchronous copy-data message before money moves, and any answer but 0
// stops the operation with the caller's warning.
#include <string>

#include "platform/window/window_handle.h"

namespace cashgate {

// dwData of the copy-data message that asks the caller's window.
constexpr uintptr_t kVerifyRequest = 1911;

// window 0 switches the veto off; the text is kept until the next call.
void SetVerifyWindow(platform::WindowHandle window, std::string text);
// True when the operation may go on: no window is registered, it is gone, or
// it answers 0. Otherwise the warning is shown under "警告" and false returned.
bool CheckCashgateVerify(platform::WindowHandle formHandle);

}  // namespace cashgate
