#pragma once
// The parameters of the system's key-down message for a Qt key event, for
// the code that hands key presses on to modules as such messages.
#include <cstdint>

class QKeyEvent;

namespace platform {

// Repeat count 1, the scan code in bits 16-23 (0 when the event has none),
// the extended-key flag (bit 24), Alt held (bit 29) and, for an auto-repeat,
// the key already down (bit 30).
intptr_t keyDownLParam(const QKeyEvent& event);

}  // namespace platform
