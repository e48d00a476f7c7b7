#pragma once
// The main window's handle, kept by the main window itself; 0 until it exists,
// so the host's messages before then reach no window.
#include "runtime/contract/window_types.h"

namespace shell {

rt::WindowHandle MainWindowHandle();
void SetMainWindowHandle(rt::WindowHandle handle);

}  // namespace shell
