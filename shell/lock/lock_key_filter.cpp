/*
 * Judges a key by its code and two modifier flags, without state; a key that no case names passes,
 * and so does Escape alone.
 */
#include "shell/lock/lock_key_filter.h"

#include "platform/gui/virtual_keys.h"

namespace shell {

bool LockScreenSwallowsKey(uint16_t key, bool ctrlHeld, bool altDown) {
  using namespace platform;
  switch (key) {
    case VK_LWIN:
    case VK_SNAPSHOT:
    case VK_LMENU: return true;
    case VK_ESCAPE: return ctrlHeld || altDown;
    case VK_TAB:
    case VK_F4: return altDown;
    case VK_SPACE: return ctrlHeld;
    default: return false;
  }
}

}  // namespace shell
