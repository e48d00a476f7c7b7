#include "runtime/core/process_end.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>

namespace rt {

namespace {

// Fixed and lock-free: the work runs on paths (a crash, a signal) that must
// not wait for a lock another thread may hold.
std::array<std::atomic<void (*)()>, 8> works{};
std::atomic<int> added{0};

}  // namespace

bool AtProcessEnd(void (*work)()) {
  static const bool hooked = [] {
    std::atexit(RunProcessEndWork);
    std::at_quick_exit(RunProcessEndWork);
    return true;
  }();
  (void)hooked;
  const int slot = added.fetch_add(1);
  if (slot >= static_cast<int>(works.size())) return false;
  works[slot].store(work);
  return true;
}

void RunProcessEndWork() {
  for (int slot = std::min(added.load(), static_cast<int>(works.size())) - 1; slot >= 0; --slot)
    if (void (*work)() = works[slot].load()) work();
}

}  // namespace rt
