/*
 * Holds the handle in one atomic, so threads can set and read it concurrently.
 */
#include "shell/core/main_window_handle.h"

#include <atomic>

namespace shell {

namespace {
std::atomic<rt::WindowHandle> mainWindow{0};
}

rt::WindowHandle MainWindowHandle() { return mainWindow.load(); }

void SetMainWindowHandle(rt::WindowHandle handle) { mainWindow.store(handle); }

}  // namespace shell
