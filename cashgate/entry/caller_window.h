#pragma once
// A window a caller without our platform library can give the veto with: a C
// function and its context, called as a window procedure is, so the caller
// answers WM_COPYDATA as its own window would.
#include "cashgate/entry/cashgate_api.h"
#include "platform/window/window_handle.h"

namespace cashgate {

// A new window whose messages go to proc (not null) with context. The window
// stays for the life of the process, as the caller cannot free it.
platform::WindowHandle MakeCallerWindow(CashgateWindowProc proc, void* context);

}  // namespace cashgate
