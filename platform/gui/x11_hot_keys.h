#pragma once
// Hot keys on an X11 display: a passive grab of the key on the root window,
// with and without Num Lock and Caps Lock, and a native event filter that
// turns its presses into calls.
#include <memory>

#include "platform/gui/global_hot_keys.h"

namespace platform {

// Nothing when the application does not run on X11.
std::unique_ptr<GlobalHotKeys> makeX11HotKeys();

// The X keysym of a virtual-key code; 0 when the table has none.
uint32_t keysymFromVirtualKey(uint16_t virtualKey);

}  // namespace platform
