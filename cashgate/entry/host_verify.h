#pragma once
// The caller's veto over money operations: a window it registers is asked by
// a synchronous copy-data message before money moves, and any answer but 0
// stops the operation with the caller's warning. A registered window that
// cannot be reached stops it too.
#include <string>

#include "platform/window/window_handle.h"

namespace cashgate {

// dwData of the copy-data message that asks the caller's window.
constexpr uintptr_t kVerifyRequest = 1911;
// Shown, and written to the asking window's log, when the registered window cannot be asked.
constexpr const char* kUnreachableVerifyText = "无法联系调用程序的确认窗口, 资金操作未进行";

// window 0 switches the veto off; the text is kept until the next call.
void SetVerifyWindow(platform::WindowHandle window, std::string text);
// True when the operation may go on: no window is registered, or it answers
// 0. Otherwise the caller's warning is shown under "警告" and false returned;
// for a window that is gone or never was one of this process, the text above
// goes to the asking window's log (WM_BANKLOG, red) and the day log as well.
bool CheckCashgateVerify(platform::WindowHandle formHandle);

}  // namespace cashgate
