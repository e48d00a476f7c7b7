#pragma once
// Messages meant for a debugger, not for the user or the log file. They go to
// stderr when CLIENT_DEBUG_OUTPUT is set in the environment and are dropped
// otherwise; a test captures them instead.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

void debugOutput(std::string_view message);

// Collects every debug message while it lives (one capture at a time).
class DebugOutputCapture {
 public:
  DebugOutputCapture();
  ~DebugOutputCapture();
  DebugOutputCapture(const DebugOutputCapture&) = delete;
  DebugOutputCapture& operator=(const DebugOutputCapture&) = delete;

  std::vector<std::string> messages() const;
};

}  // namespace platform
