// Linked into every GUI test: the offscreen platform at a fixed DPI, so pixel
// checks are stable. Runs before main; a value set from outside wins.
#include <cstdlib>

namespace {
const bool environmentSet = [] {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("QT_FONT_DPI", "96", 0);
  setenv("QT_SCALE_FACTOR", "1", 0);
  return true;
}();
}  // namespace
