#pragma once
// The caller's window that owns the library's windows, as the caller hands it
// to the open functions: a native window id (an X11 window), 0 for none.
// Owned windows stay above it and share its task-bar entry.
#include <cstdint>

class QWidget;

namespace cashgate {

void SetApplicationWindow(uintptr_t nativeWindow);
uintptr_t ApplicationWindow();

// Makes a top-level window of the library a transient of the caller's window.
// Nothing happens without one, or on a display that has no foreign windows.
void AdoptApplicationWindow(QWidget* window);

}  // namespace cashgate
