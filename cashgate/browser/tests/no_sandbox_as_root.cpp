// Linked into the tests that open the browser: its helper processes refuse
// to run as root inside their sandbox. Runs before main.
#include <cstdlib>
#include <unistd.h>

namespace {
const bool sandboxSet = [] {
  if (geteuid() == 0) setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
  return true;
}();
}  // namespace
