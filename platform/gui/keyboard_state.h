#pragma once
// The state of the real keyboard's Shift and locks, which Qt does not report
// or change. Through XKB on X11; other platforms (offscreen, Wayland) answer
// "not available".
#include <optional>

namespace platform {

// Whether Caps Lock is on; nothing when the display cannot tell.
std::optional<bool> capsLockOn();
// Whether Shift is held; nothing when the display cannot tell.
std::optional<bool> shiftHeld();
// Turns the system's Caps Lock on or off, for every program as its key would;
// false when the display cannot.
bool setCapsLock(bool on);

}  // namespace platform
