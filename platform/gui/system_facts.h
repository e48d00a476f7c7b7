#pragma once
// Facts the controls ask of the desktop. Fixed values: there are no visual
// themes here, so every control takes its classic path and draws its own frame.

namespace platform {

constexpr bool themesEnabled() { return false; }
constexpr int verticalScrollBarWidth() { return 17; }
constexpr int wheelScrollLines() { return 3; }

}  // namespace platform
