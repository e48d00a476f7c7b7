#pragma once
// Key combinations that reach this program wherever the keyboard focus is,
// while they are registered: on X11 through a key grab on the root window.
// Where there is none (offscreen, Wayland) hot keys are not available: the
// problem report says so once and everything else goes on.
#include <cstdint>
#include <functional>

namespace platform {

// Modifier bits, as the system numbers them.
enum HotKeyModifier : uint8_t { hkAlt = 1, hkControl = 2, hkShift = 4 };

class GlobalHotKeys {
 public:
  virtual ~GlobalHotKeys() = default;
  // pressed runs on the main thread at each press. False when the key cannot
  // be had: no hot keys here, a key without a symbol, or another program holds it.
  virtual bool registerHotKey(int id, uint8_t modifiers, uint16_t virtualKey, std::function<void()> pressed) = 0;
  // An id that is not registered is ignored.
  virtual void unregisterHotKey(int id) = 0;
};

// The hot keys in force: a test's, else the display's (made once the
// application object exists).
GlobalHotKeys& globalHotKeys();
// Installs hot keys for tests; nullptr restores the display's. The caller keeps them alive.
void setGlobalHotKeys(GlobalHotKeys* hotKeys);

}  // namespace platform
