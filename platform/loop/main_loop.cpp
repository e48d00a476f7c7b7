/*
 * Holds the installed loop as a borrowed atomic pointer, which threads can read without a lock
 * while another one is stored.
 */
#include "platform/loop/main_loop.h"

#include <atomic>
#include <stdexcept>

namespace platform {

namespace {
std::atomic<MainLoop*> installed{nullptr};
}

MainLoop& mainLoop() {
  MainLoop* loop = installed.load();
  if (!loop) throw std::logic_error("no main loop installed");
  return *loop;
}

bool mainLoopInstalled() { return installed.load() != nullptr; }

void setMainLoop(MainLoop* loop) { installed.store(loop); }

}  // namespace platform
