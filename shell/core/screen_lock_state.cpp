#include "shell/core/screen_lock_state.h"

namespace shell {

namespace {
bool locked = false;  // main thread only, as the windows are
}

bool ScreenLocked() { return locked; }

TScreenLockedScope::TScreenLockedScope() : before_(locked) { locked = true; }

TScreenLockedScope::~TScreenLockedScope() { locked = before_; }

}  // namespace shell
