/*
 * Sends each debug message to one of three ends, chosen under sinkMutex: the shared list while a
 * capture is on, else stderr if the environment asks for it, else nowhere.
 */
#include "platform/core/debug_output.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace platform {
namespace {

std::mutex sinkMutex;
bool capturing = false;
std::vector<std::string> captured;

bool toStderr() {
  // Looked up once, at the first message outside a capture; later changes to the environment have
  // no effect.
  static const bool enabled = std::getenv("CLIENT_DEBUG_OUTPUT") != nullptr;
  return enabled;
}

}  // namespace

void debugOutput(std::string_view message) {
  std::lock_guard lock(sinkMutex);
  if (capturing) {
    captured.emplace_back(message);
  } else if (toStderr()) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
  }
}

DebugOutputCapture::DebugOutputCapture() {
  std::lock_guard lock(sinkMutex);
  capturing = true;
  captured.clear();
}

DebugOutputCapture::~DebugOutputCapture() {
  std::lock_guard lock(sinkMutex);
  capturing = false;
  captured.clear();
}

std::vector<std::string> DebugOutputCapture::messages() const {
  std::lock_guard lock(sinkMutex);
  return captured;
}

}  // namespace platform
