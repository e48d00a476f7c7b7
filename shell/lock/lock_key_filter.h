#pragma once
// Which keys the lock screen swallows while it is open: the ones that switch
// tasks, open the system's menus or take a picture of the screen. Every other
// key goes on as usual (the right Windows key too).
#include <cstdint>

namespace shell {

// key: the key's code with its side told apart (platform::sidedVirtualKey);
// ctrlHeld: Ctrl is down; altDown: the event carries Alt.
bool LockScreenSwallowsKey(uint16_t key, bool ctrlHeld, bool altDown);

}  // namespace shell
