#pragma once
// The state of the real keyboard's locks, which Qt does not report. Read from
// XKB on X11; other platforms (offscreen, Wayland) answer "not available".
#include <optional>

namespace platform {

// Whether Caps Lock is on; nothing when the display cannot tell.
std::optional<bool> capsLockOn();

}  // namespace platform
