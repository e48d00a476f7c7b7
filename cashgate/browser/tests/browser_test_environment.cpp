// Linked into the tests that open the browser. Its helper processes refuse to
// run as root inside their sandbox; set before main.
#include <cstdlib>
#include <unistd.h>

namespace {
const bool sandboxSet = [] {
  if (geteuid() == 0) setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
  return true;
}();
}  // namespace

// The browser engine frees some of its own objects through a base of another
// size, which the address sanitizer would stop the test for; it is not ours.
extern "C" const char* __asan_default_options() { return "new_delete_type_mismatch=0"; }
