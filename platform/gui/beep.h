#pragma once
// The system beep, behind a hook so tests can count beeps instead of hearing them.
#include <functional>

namespace platform {

void beep();
// Replaces the beep; an empty hook restores the desktop's beep.
void setBeepHook(std::function<void()> hook);

}  // namespace platform
